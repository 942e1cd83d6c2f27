# WebAssembly programs that run under node (the pure tests and
# ledcalc-cli), with Debian's emscripten toolchain. They read their data
# files and standard input straight from the host's file system, and their
# exit status is the program's own.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The calculation reports an overflow by throwing, and the tests catch it.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# Compiled at start-up without a promise, the module is read from its file:
# the asynchronous way asks node's fetch for it, which takes no file path.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0")
