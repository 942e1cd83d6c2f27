# GoogleTest: the installed package on a native build; built from the
# sources that Debian's googletest package ships when cross-compiling.
# Without either, GTest::gtest stays undefined and the tests are left out.
include(GoogleTest)
if(CMAKE_CROSSCOMPILING)
  if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    return()
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Recent GoogleTest sources name these targets themselves.
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest)
endif()
include(GoogleTest)

# The cases of a GoogleTest program as tests. Natively each case is a test
# of its own, listed from the program when ctest runs. A cross build runs
# each program whole, once, through the emulator: every start there costs
# (about 0.3 s under Wine), and listing the cases would need the emulator
# even for `ctest -N`.
function(ledcalc_gtest_tests target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
