// Build tool: turns the string-table sources into the generated table header.
// Usage: dravimox_string_table_gen --output FILE [--namespace NS] SOURCE...
// Exit code 0 on success; 1 when a source has faults (each printed as file:line: ID n: ...,
// and nothing is written); 2 on a usage or file error.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/strings/string_source.h"

namespace {

constexpr int kExitFaults = 1;
constexpr int kExitUsage = 2;

// output has no default: it stays empty until --output is given, and ParseArguments refuses the
// run while it is empty. ns keeps its default unless --namespace replaces it.
struct Options {
    std::string output;
    std::string ns = "resources::generated";
    std::vector<std::string> sources;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option takes the next argument as its value, whatever that is, and the loop steps
        // past it. As the last argument it has no value, so "--output" alone falls through to the
        // next branch and is refused like an unknown option. A repeated option keeps its last
        // value.
        if ((argument == "--output" || argument == "--namespace") && i + 1 < argc) {
            (argument == "--output" ? options.output : options.ns) = argv[++i];
        } else if (argument.starts_with("--")) {
            return std::nullopt;
        } else {
            options.sources.push_back(argument);
        }
    }
    if (options.output.empty() || options.ns.empty()) return std::nullopt;
    return options;
}

// Binary mode hands the parser the bytes unchanged, line ends included. An empty file gives an
// empty string, not nullopt.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return contents.str();
}

// Writes beside the target and renames, so a failed run never leaves half a table.
bool WriteFileReplacing(const std::string& path, const std::string& contents) {
    // In the target's own directory, as "table.h.tmp" for "table.h", so the rename stays within
    // one file system.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        // Closing flushes the last buffered bytes, so the test that follows also sees a write that
        // fails only then, as on a full disk.
        out.close();
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseArguments(argc, argv);
    if (!options) {
        std::cerr << "usage: dravimox_string_table_gen --output FILE [--namespace NS] "
                     "SOURCE...\n";
        return kExitUsage;
    }
    std::vector<strings_tool::StringSourceEntry> entries;
    std::vector<strings_tool::SourceError> errors;
    for (const std::string& source : options->sources) {
        const std::optional<std::string> contents = ReadWholeFile(source);
        if (!contents) {
            std::cerr << source << ": cannot read: " << std::strerror(errno) << "\n";
            return kExitUsage;
        }
        strings_tool::ParseStringSource(source, *contents, entries, errors);
    }
    // Runs once, after the last source, so an ID repeated in two different files is found too, and
    // StringTableHeader gets its entries sorted as it needs them.
    strings_tool::SortAndCheckUnique(entries, errors);
    for (const strings_tool::SourceError& error : errors) std::cerr << error << "\n";
    if (!errors.empty()) {
        std::cerr << errors.size() << " fault(s) in the string table; nothing written\n";
        return kExitFaults;
    }
    if (!WriteFileReplacing(options->output,
                            strings_tool::StringTableHeader(entries, options->ns))) {
        std::cerr << options->output << ": cannot write\n";
        return kExitUsage;
    }
    return 0;
}
