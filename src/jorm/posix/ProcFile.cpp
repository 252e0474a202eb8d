/*
 * Reads a text file whole, in chunks, and splits it into lines of words.
 */
#include "jorm/posix/ProcFile.h"

#include "jorm/File.h"

namespace quorvex::os {
namespace {

// These files don't know their size.
std::string ReadToEnd(const std::string& path) {
    File file = File::OpenForReading(path);
    std::string text;
    uint8_t chunk[4096];
    while (const size_t count = file.Read(chunk).value_or(0)) {
        text.append(chunk, chunk + count);
    }
    return text;
}

}  // namespace

std::vector<Words> ReadWordsByLine(const std::string& path) {
    std::vector<Words> lines;
    Words line;
    std::string word;
    // The added newline ends a last line that has none. Runs of blanks make no empty words: "a
    // b", a blank line and "c" give two lines, of two words and one.
    for (const char character : ReadToEnd(path) + '\n') {
        if (character != ' ' && character != '\t' && character != '\n') {
            word += character;
            continue;
        }
        if (!word.empty()) line.push_back(std::exchange(word, {}));
        if (character == '\n' && !line.empty()) lines.push_back(std::exchange(line, {}));
    }
    return lines;
}

}  // namespace quorvex::os
