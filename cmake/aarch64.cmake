# Cross-compiling for 64-bit ARM with Debian's toolchain; the tests run
# under qemu-user (scripts/test-arm.sh). long double is not the x87 format
# there, so only the software extended type can give the x87's bits.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)

# The window: against the arm64 libraries that scripts/arm64-root.sh
# unpacks into LEDCALC_ARM64_ROOT, and run with them.
if(LEDCALC_ARM64_ROOT)
  set(FLTK_CONFIG ${LEDCALC_ARM64_ROOT}/usr/bin/aarch64-linux-gnu-fltk-config CACHE FILEPATH "" FORCE)
  set(arm64_libraries ${LEDCALC_ARM64_ROOT}/usr/lib/aarch64-linux-gnu)
  # What the libraries need in turn is found by its soname there too.
  set(CMAKE_EXE_LINKER_FLAGS_INIT
      "-L${arm64_libraries} -Wl,-rpath-link,${arm64_libraries}:${LEDCALC_ARM64_ROOT}/lib/aarch64-linux-gnu")
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${LEDCALC_ARM64_ROOT})
endif()
