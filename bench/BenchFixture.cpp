/*
 * Generates the set files the benchmarks read, and supplies the plain block reads and copies they
 * are compared with. Everything generated goes into one temporary folder, created on first use and
 * deleted at exit. Each generator remembers its paths by size, so a repeated call returns the file
 * written earlier. Callers thus share that file: changes made to it stay for the next caller,
 * unless it works on a copy from copyInScratch().
 */
#include "BenchFixture.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
const fs::path &scratchFolder()
{
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "mnemoria-bench-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so pattern holds the real folder name afterwards.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no scratch folder");
        // From here on, relative names used by benchmarks land in this folder and are deleted with
        // it.
        fs::current_path(pattern);
        return fs::path(pattern);
    }();
    // Registered once the path is made, so that it runs before the path is destroyed at exit:
    // registered inside its making, it ran after, and every run left its files of 400 MB behind.
    static const int removedAtExit = std::atexit([] {
        // With an error code, a failed removal does not throw out of the exit handler, which would
        // terminate the program.
        std::error_code error;
        fs::remove_all(scratchFolder(), error);
    });
    (void)removedAtExit;
    return folder;
}
} // namespace

fs::path setFileOf(int records)
{
    static std::map<int, fs::path> made;
    if (auto found = made.find(records); found != made.end())
        return found->second;
    const fs::path file = scratchFolder() / ("set-" + std::to_string(records) + ".dfc");
    std::FILE *out = std::fopen(file.c_str(), "wb");
    // The review benchmarks build their log from this same question text, numbered from 1, so both
    // wordings must change together.
    for (int i = 1; i <= records; ++i)
        std::fprintf(out, "\"Question number %d, with a comma\",\"Answer %d\"\r\n", i, i);
    std::fclose(out);
    made[records] = file;
    return file;
}

fs::path utf8SetFileOf(int records)
{
    static std::map<int, fs::path> made;
    if (auto found = made.find(records); found != made.end())
        return found->second;
    const fs::path file = scratchFolder() / ("utf8-set-" + std::to_string(records) + ".dfc");
    std::FILE *out = std::fopen(file.c_str(), "wb");
    for (int i = 1; i <= records; ++i)
        std::fprintf(out,
                     "\"\u0412\u043e\u043f\u0440\u043e\u0441 %d, \u0441 \u0437\u0430\u043f\u044f\u0442\u043e\u0439\","
                     "\"\u041e\u0442\u0432\u0435\u0442 %d\"\r\n",
                     i, i);
    std::fclose(out);
    made[records] = file;
    return file;
}

fs::path longLineSetFile(std::size_t sideABytes)
{
    static std::map<std::size_t, fs::path> made;
    if (auto found = made.find(sideABytes); found != made.end())
        return found->second;
    const fs::path file = scratchFolder() / ("long-line-" + std::to_string(sideABytes) + ".dfc");
    std::FILE *out = std::fopen(file.c_str(), "wb");
    const std::string line(sideABytes, 'w');
    // The file is sideABytes + 19 bytes long: 131072 gives 131091.
    std::fprintf(out, "\"%s\",\"short answer\"\r\n", line.c_str());
    std::fclose(out);
    made[sideABytes] = file;
    return file;
}

fs::path copyInScratch(const fs::path &file, const std::string &name)
{
    const fs::path copy = scratchFolder() / name;
    // A name with a subfolder needs that folder to exist already.
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    return copy;
}

std::size_t readInBlocks(const fs::path &file)
{
    std::vector<char> block(64 * 1024);
    std::FILE *in = std::fopen(file.c_str(), "rb");
    std::size_t total = 0;
    // 150000 bytes arrive as 65536, 65536 and 18928; the next read returns 0 and ends the loop.
    for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), in)) > 0;)
        total += got;
    std::fclose(in);
    return total;
}

void copyInBlocks(const fs::path &from, const fs::path &to)
{
    std::vector<char> block(64 * 1024);
    std::FILE *in = std::fopen(from.c_str(), "rb");
    std::FILE *out = std::fopen(to.c_str(), "wb");
    for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), in)) > 0;)
        std::fwrite(block.data(), 1, got, out);
    // fsync reaches only what the kernel has, so stdio's buffer must be emptied first.
    std::fflush(out);
    ::fsync(::fileno(out));
    std::fclose(out);
    std::fclose(in);
}
