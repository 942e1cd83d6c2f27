# The page's WebAssembly with Debian's emscripten toolchain: the program
# and its behaviour suite run in a browser, linked to .js + .wasm beside a
# page of our own (platform/web/page/).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The calculation reports an overflow by throwing, and the program's
# failure path catches what the elements raise. Optimised for speed: with
# the waits' instrumentation the module comes out smaller at -O3 than at
# -Os (81 against 86 KB gzipped), and the window shows a quarter sooner.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_RELEASE "-O3 -DNDEBUG" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-O3" CACHE STRING "")
# The link's JavaScript optimiser needs Debian's acorn, wherever the build
# is started from.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
