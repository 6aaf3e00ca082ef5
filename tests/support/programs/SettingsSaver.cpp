// A game that does nothing but save its settings, for the test that kills it mid-save. It starts
// from the generation the file holds (read the way the game reads it), then saves each next
// generation for ever; one byte on stdout says its first save is done.
#include <unistd.h>

#include "platform/Settings.h"
#include "support/programs/SettingsGeneration.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    using arvex::platform::Settings;
    Settings::SetFile(argv[1]);
    const int first = Settings::GetInt(arvex::test::kGenerationKey, 0) + 1;
    for (int generation = first;; ++generation) {
        arvex::test::StoreGeneration(generation);
        if (!Settings::Save()) return 1;
        if (generation == first && ::write(STDOUT_FILENO, "s", 1) != 1) return 1;
    }
}
