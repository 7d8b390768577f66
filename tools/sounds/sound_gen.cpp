// Makes the program's WAVE sounds from their description table.
//   dravimox_sound_gen TABLE OUTPUT_FOLDER NAME...
// writes OUTPUT_FOLDER/NAME.wav for every name, each of which the table must describe; a
// faulty table or a name it lacks fails with a message.
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/speech/wave_file.h"
#include "tools/sounds/sound_recipe.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: dravimox_sound_gen TABLE OUTPUT_FOLDER NAME...\n";
        return 2;
    }
    const std::string tablePath = argv[1];
    const std::string folder = argv[2];
    std::ifstream in(tablePath, std::ios::binary);
    if (!in) {
        std::cerr << tablePath << ": cannot be read\n";
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const tools::ParseResult table = tools::ParseSoundTable(text);
    if (!table.error.empty()) {
        std::cerr << tablePath << ": " << table.error << "\n";
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const std::string name = argv[i];
        const auto sound = table.sounds.find(name);
        if (sound == table.sounds.end()) {
            std::cerr << tablePath << ": no sound named " << name << "\n";
            return 1;
        }
        const std::string path = folder + "/" + name + ".wav";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << platform::MakeWave(tools::Render(sound->second));
        if (!out) {
            std::cerr << path << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
