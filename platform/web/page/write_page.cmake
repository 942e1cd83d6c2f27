# Writes a program's page from page.html: the program's name, and the packed
# circuit bitmap as base64 text, which the page unpacks as it loads.
# Usage: cmake -DTEMPLATE=page.html -DPROGRAM=name -DCIRCUIT=file.gz -DOUTPUT=page -P write_page.cmake
execute_process(COMMAND base64 -w0 "${CIRCUIT}" OUTPUT_VARIABLE LEDCALC_PAGE_CIRCUIT COMMAND_ERROR_IS_FATAL ANY)
set(LEDCALC_PAGE_PROGRAM "${PROGRAM}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
