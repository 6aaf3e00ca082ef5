// arvex_config_variants CONFIG_DIR [OUT_DIR]
// Derives each configuration variant from the base one: CONFIG_DIR/variants/NAME.patch.json is a
// JSON merge patch (RFC 7386) over CONFIG_DIR/global.json, written as OUT_DIR/NAME.json (OUT_DIR
// defaults to CONFIG_DIR). A variant thus holds only what sets it apart, and re-deriving every
// variant after the base changes is one command. The same inputs always give the same bytes.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;  // keeps the base file's key order, so variants diff cleanly

constexpr const char* kBaseName = "global.json";
constexpr const char* kPatchSuffix = ".patch.json";

void Fail(const std::string& message) { std::fprintf(stderr, "arvex_config_variants: %s\n", message.c_str()); }

std::optional<Json> ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail("cannot read " + file.string());
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Fail(file.string() + ": not valid JSON");
        return std::nullopt;
    }
    return json;
}

// A patch that is not an object would replace the whole configuration instead of amending it.
std::optional<Json> ReadPatch(const fs::path& file) {
    std::optional<Json> patch = ReadJson(file);
    if (patch && !patch->is_object()) {
        Fail(file.string() + ": a variant's patch must be a JSON object");
        return std::nullopt;
    }
    return patch;
}

// Sorted by name, so the order of the folder listing never changes what is written or reported.
std::vector<fs::path> PatchFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > std::string(kPatchSuffix).size() && name.ends_with(kPatchSuffix))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string VariantName(const fs::path& patchFile) {
    const std::string name = patchFile.filename().string();
    return name.substr(0, name.size() - std::string(kPatchSuffix).size());
}

bool WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) Fail("cannot write " + file.string());
    return static_cast<bool>(out);
}

int Run(const fs::path& configDir, const fs::path& outDir) {
    const std::optional<Json> base = ReadJson(configDir / kBaseName);
    if (!base) return 1;
    const std::vector<fs::path> patches = PatchFiles(configDir / "variants");
    if (patches.empty()) {
        Fail(std::string("no *") + kPatchSuffix + " in " + (configDir / "variants").string());
        return 1;
    }
    bool ok = true;
    for (const fs::path& patchFile : patches) {
        const std::optional<Json> patch = ReadPatch(patchFile);
        if (!patch) {
            ok = false;
            continue;
        }
        Json variant = *base;
        variant.merge_patch(*patch);
        ok = WriteText(outDir / (VariantName(patchFile) + ".json"), variant.dump(2) + "\n") && ok;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || std::string(argv[1]).starts_with("-")) {
        std::fprintf(stderr, "usage: arvex_config_variants CONFIG_DIR [OUT_DIR]\n");
        return 2;
    }
    const fs::path configDir = argv[1];
    return Run(configDir, argc == 3 ? fs::path(argv[2]) : configDir);
}
