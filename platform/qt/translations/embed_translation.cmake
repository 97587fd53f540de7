# Writes the compiled translation QM as a C++ array: cmake -DQM=in.qm -DOUT=out.cpp -DNAME=SYMBOL -P this
file(READ "${QM}" bytes HEX)
string(LENGTH "${bytes}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," array "${bytes}")
file(WRITE "${OUT}.tmp"
  "// Generated from ${QM}; do not edit.\n"
  "#include <cstddef>\n"
  "extern const unsigned char ${NAME}[] = {${array}};\n"
  "extern const std::size_t ${NAME}_SIZE = ${size};\n")
file(RENAME "${OUT}.tmp" "${OUT}")
