#pragma once
// Where tests find their files, whole-file reads and writes, and a quiet log while they run.
#include <filesystem>
#include <string>

namespace arvex::test {

std::filesystem::path SourceDir();    // the project's root
std::filesystem::path FixturesDir();  // tests/fixtures: the asset root of most suites, and the third-party sample files
std::filesystem::path ScratchDir();   // a fresh empty folder per call, under the build tree
std::string Quoted(const std::filesystem::path& path);  // in single quotes, for a shell command line
std::string ReadBytes(const std::filesystem::path& path);  // the whole file; empty when it cannot be read
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);  // its folders made as needed

}  // namespace arvex::test
