# The page around a program of this backend: ledcalc_web_page(TARGET FOLDER)
# puts TARGET's .js and .wasm into FOLDER beside a page named after the
# target (the program's argument comes after "?" in its address, and the
# packed circuit bitmap is in it), the web font and the favicon.
find_program(LEDCALC_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(liberation_sans /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf)
if(NOT EXISTS ${liberation_sans})
  message(FATAL_ERROR " The page's font comes from Liberation Sans (Debian package fonts-liberation).")
endif()
set(LEDCALC_PAGE_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")
set(LEDCALC_PAGE_FONT ${CMAKE_BINARY_DIR}/page/liberation-sans.woff2 CACHE INTERNAL "")
add_custom_command(
  OUTPUT ${LEDCALC_PAGE_FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/page
  COMMAND ${LEDCALC_SYSTEM_PYTHON} ${LEDCALC_PAGE_DIR}/subset_font.py ${liberation_sans} ${LEDCALC_PAGE_FONT}
  DEPENDS ${LEDCALC_PAGE_DIR}/subset_font.py ${liberation_sans}
  VERBATIM)
add_custom_target(ledcalc_page_font DEPENDS ${LEDCALC_PAGE_FONT})

function(ledcalc_web_page target folder)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
  set(page ${folder}/${target}.html)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${LEDCALC_PAGE_DIR}/page.html -DPROGRAM=${target}
      -DCIRCUIT=${LEDCALC_PAGE_CIRCUIT} -DOUTPUT=${page} -P ${LEDCALC_PAGE_DIR}/write_page.cmake
    DEPENDS ${LEDCALC_PAGE_DIR}/page.html ${LEDCALC_PAGE_DIR}/write_page.cmake ${LEDCALC_PAGE_CIRCUIT}
    VERBATIM)
  add_custom_target(${target}_page DEPENDS ${page})
  add_dependencies(${target}_page ledcalc_circuit_bitmap)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/icons/32x32/ledcalc.png ${folder}/ledcalc.png COPYONLY)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LEDCALC_PAGE_FONT} ${folder}/liberation-sans.woff2
    VERBATIM)
  add_dependencies(${target} ledcalc_page_font ${target}_page)
endfunction()
