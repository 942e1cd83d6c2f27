# The packages, made by `cpack` in a build folder from the install rules, so
# that an install and a package always hold the same files.
set(CPACK_PACKAGE_NAME ledcalc)
set(CPACK_PACKAGE_VENDOR "ledcalc developers")
set(CPACK_PACKAGE_CONTACT "ledcalc developers <ledcalc@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "current of a capacitor-fed LED string behind a bridge rectifier")
set(CPACK_PACKAGE_DESCRIPTION
  "A small calculator for one electronics task: the current that a dropping\n"
  "capacitor in series with the mains delivers to a string of LEDs behind a\n"
  "bridge rectifier, from the mains voltage, its frequency and the\n"
  "capacitance. The window (ledcalc) and the command-line companion\n"
  "(ledcalc-cli) give the same digits, computed bit-exactly in software.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ledcalc-${PROJECT_VERSION}-win32)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
endif()

include(CPack)
