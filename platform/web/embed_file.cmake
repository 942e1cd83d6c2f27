# Writes a C++ source that defines the bytes of a file as an array.
# Usage: cmake -DINPUT=file -DOUTPUT=file.cpp -DHEADER=include/path.h -DNAME=kName -P embed_file.cmake
file(READ "${INPUT}" bytes HEX)
string(LENGTH "${bytes}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n  " bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Written by the build from ${INPUT}.\n#include \"${HEADER}\"\n\n"
  "namespace platform::web {\n\nconst std::uint8_t ${NAME}[] = {\n  ${bytes}\n};\n"
  "const std::size_t ${NAME}Size = ${size};\n\n}  // namespace platform::web\n")
