// arvex_mannequin OUT.glb [--clips CLIPS.md]
// Writes the sample game's mannequin model with all its clips and, on request, the clip
// list for character authors. The same source always writes the same bytes.
#include "ClipCheck.h"
#include "ClipTable.h"
#include "ClipsDoc.h"
#include "GltfWriter.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

namespace {

bool WriteFile(const std::string& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

int Usage() {
    std::fprintf(stderr, "usage: arvex_mannequin OUT.glb [--clips CLIPS.md]\n");
    return 2;
}

int Run(int argc, char** argv) {
    std::string glbPath, clipsPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--clips" && i + 1 < argc) {
            clipsPath = argv[++i];
        } else if (glbPath.empty() && !arg.starts_with("-")) {
            glbPath = arg;
        } else {
            return Usage();
        }
    }
    if (glbPath.empty()) return Usage();

    using namespace arvex::mannequin;
    const std::vector<ClipSpec> clips = AllClips();
    const std::vector<std::string> problems = CheckClips(clips);
    for (const std::string& problem : problems) std::fprintf(stderr, "arvex_mannequin: %s\n", problem.c_str());
    if (!problems.empty()) return 1;

    std::string error;
    const std::vector<unsigned char> glb = WriteMannequinGlb(clips, error);
    if (glb.empty()) {
        std::fprintf(stderr, "arvex_mannequin: %s\n", error.c_str());
        return 1;
    }
    if (!WriteFile(glbPath, glb.data(), glb.size())) {
        std::fprintf(stderr, "arvex_mannequin: cannot write %s\n", glbPath.c_str());
        return 1;
    }
    if (!clipsPath.empty()) {
        const std::string doc = ClipsMarkdown(clips);
        if (!WriteFile(clipsPath, doc.data(), doc.size())) {
            std::fprintf(stderr, "arvex_mannequin: cannot write %s\n", clipsPath.c_str());
            return 1;
        }
    }
    std::printf("arvex_mannequin: wrote %s (%zu bytes, %zu clips)\n", glbPath.c_str(), glb.size(), clips.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The clip tables throw only on a misspelt bone name; report it like any other slip.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "arvex_mannequin: %s\n", e.what());
        return 1;
    }
}
