# Writes OUTPUT, a C++ source that holds every passage source below ROOT (checks/*.txt,
# tests/*.txt) as bytes, in file name order. Run at build time by CMakeLists.txt.
file(GLOB sources RELATIVE ${ROOT} ${ROOT}/checks/*.txt ${ROOT}/tests/*.txt)
list(SORT sources)
set(arrays "")
set(entries "")
set(index 0)
foreach(source IN LISTS sources)
    file(READ ${ROOT}/${source} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND arrays "const unsigned char kFile${index}[] = {${bytes}0x00};\n")
    string(APPEND entries "    {\"${source}\", kFile${index}, sizeof(kFile${index}) - 1},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new
"// Generated from resources/passages by embed_passages.cmake: do not edit.
#include \"resources/passages/starter_passages.h\"

namespace resources {
namespace {

${arrays}
const EmbeddedPassageFile kFiles[] = {
${entries}};

}  // namespace

std::span<const EmbeddedPassageFile> EmbeddedPassageFiles() { return kFiles; }

}  // namespace resources
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
