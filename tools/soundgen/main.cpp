// soundgen: makes the game's sound effects and music with our own synthesiser and sequencer.
//
//   soundgen OUT_WORLD MUSIC_SCRATCH THEMES
//
// Writes the effects as WAV files below OUT_WORLD/Sounds/<Bank> and the "Sounds" record that
// names them into OUT_WORLD/Data/Sounds.dat; the music is written as WAV files into MUSIC_SCRATCH,
// which the data build encodes with oggenc into OUT_WORLD/Sounds/Music. Themes are composed from
// seeded phrases over each theme's mode, chords and instruments, so the same build makes the same
// music. THEMES (data/art/music/Themes.txt) gives each theme's tempo, key, mode, instruments and
// chords. Every theme is a loop of at least a minute that ends where it begins.

#include "foundation/memory/MallocHeap.h"
#include "platform/host/files/HostFileSystem.h"
#include "tools/common/CommandLine.h"
#include "tools/soundgen/Synth.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

struct Effect
{
    const char* bank;
    const char* name;
    std::function<Buffer()> make;
};

Buffer Sequence(std::initializer_list<std::pair<double, Buffer>> parts)
{
    Buffer out;
    for (const auto& [at, part] : parts)
        Mix(out, part, at);
    Normalise(out, 0.85f);
    return out;
}

Buffer Cry(float from, float to, float seconds, uint32_t seed)
{
    // A voiced cry: a falling tone through a noisy throat.
    Buffer out = Hiss(seconds, 300, 2200, 0.02f, seed);
    Buffer tone(out.size());
    double phase = 0;
    for (size_t i = 0; i < tone.size(); ++i)
    {
        float t = static_cast<float>(i) / tone.size();
        phase += 2 * 3.14159265 * (from + (to - from) * t) / SampleRate;
        tone[i] = static_cast<float>(std::sin(phase) + 0.4 * std::sin(3 * phase)) * std::sin(3.14159f * t);
    }
    Mix(out, tone, 0, 0.6f);
    return out;
}

const std::vector<Effect>& Effects()
{
    static const std::vector<Effect> effects = {
        {"Ui", "Click",
         [] {
             return Sequence({{0, Thud(1800, 0.03f)}, {0, Hiss(0.02f, 2000, 8000, 0.001f, 3)}});
         }},
        // The start screen's controls: a rollout opening (a rising swish and a high pluck) and
        // closing (a falling one), a card taken up (a soft wooden knock) and a list row chosen (a
        // short high pluck).
        {"Ui", "Expand",
         []
         {
             return Sequence(
                 {{0, Hiss(0.12f, 1200, 6000, 0.08f, 11)}, {0.06, Pluck(Frequency(76), 0.15f, 0.7f, 12)}});
         }},
        {"Ui", "Shrink",
         [] {
             return Sequence(
                 {{0, Hiss(0.1f, 600, 3000, 0.01f, 13)}, {0.03, Pluck(Frequency(64), 0.15f, 0.5f, 14)}});
         }},
        {"Ui", "Card",
         [] {
             return Sequence({{0, Thud(900, 0.05f)}, {0.01, Thud(600, 0.06f)}});
         }},
        {"Ui", "List",
         [] {
             return Sequence({{0, Pluck(Frequency(81), 0.08f, 0.8f, 15)}});
         }},
        {"Ui", "SelectLand",
         [] {
             return Sequence({{0, Pluck(Frequency(69), 0.25f, 0.6f, 5)}, {0, Thud(220, 0.08f)}});
         }},
        {"Ui", "NewTurn",
         [] {
             return Sequence({{0, Horn(Frequency(55), 0.35f, 0.6f)}, {0.3, Horn(Frequency(62), 0.7f, 0.7f)}});
         }},
        {"Ui", "Welcome",
         [] {
             return Sequence({{0, Bell(Frequency(62), 2.5f)}, {0.02, Bell(Frequency(69), 2.4f)}});
         }},
        {"Ui", "Victory",
         []
         {
             return Sequence({{0, Horn(Frequency(62), 0.25f, 0.8f)},
                              {0.22, Horn(Frequency(66), 0.25f, 0.8f)},
                              {0.44, Horn(Frequency(69), 0.25f, 0.8f)},
                              {0.66, Horn(Frequency(74), 1.2f, 0.9f)},
                              {0.66, Horn(Frequency(62), 1.2f, 0.6f)},
                              {0.66, Drum(0.6f, 70, 9)}});
         }},
        {"Ui", "Defeat",
         []
         {
             return Sequence({{0, Horn(Frequency(57), 0.5f, 0.4f)},
                              {0.45, Horn(Frequency(53), 0.5f, 0.4f)},
                              {0.9, Horn(Frequency(50), 1.4f, 0.3f)},
                              {0.9, Drum(1.0f, 50, 10)}});
         }},
        {"Battle", "MilitiaAttack",
         [] {
             return Sequence({{0, Hiss(0.18f, 600, 4000, 0.08f, 11)}, {0.12, Thud(140, 0.15f)}});
         }},
        {"Battle", "ArcherAttack",
         []
         {
             return Sequence(
                 {{0, Pluck(Frequency(45), 0.3f, 0.9f, 12)}, {0.02, Hiss(0.35f, 1500, 7000, 0.05f, 13)}});
         }},
        {"Battle", "PikemanAttack",
         []
         {
             return Sequence({{0, Hiss(0.22f, 400, 3000, 0.1f, 14)},
                              {0.16, Thud(110, 0.2f)},
                              {0.16, Clang(900, 0.15f, 15)}});
         }},
        {"Battle", "KnightAttack",
         []
         {
             return Sequence({{0, Thud(90, 0.15f)},
                              {0.12, Thud(80, 0.15f)},
                              {0.24, Thud(90, 0.15f)},
                              {0.3, Clang(620, 0.5f, 16)}});
         }},
        {"Battle", "SapperAttack",
         []
         {
             return Sequence({{0, Clang(1300, 0.25f, 17)},
                              {0, Hiss(0.15f, 800, 5000, 0.002f, 18)},
                              {0.3, Clang(1250, 0.25f, 19)}});
         }},
        {"Battle", "RamAttack",
         []
         {
             return Sequence({{0, Hiss(0.3f, 60, 400, 0.2f, 20)},
                              {0.25, Thud(55, 0.6f)},
                              {0.25, Hiss(0.4f, 200, 1500, 0.002f, 21)}});
         }},
        {"Battle", "EliteAttack",
         []
         {
             return Sequence({{0, Hiss(0.15f, 1200, 6000, 0.1f, 22)},
                              {0.12, Clang(760, 0.7f, 23)},
                              {0.12, Clang(1010, 0.6f, 24)}});
         }},
        {"Battle", "MilitiaFall",
         [] {
             return Sequence({{0, Cry(300, 180, 0.4f, 25)}, {0.3, Thud(90, 0.25f)}});
         }},
        {"Battle", "ArcherFall",
         [] {
             return Sequence({{0, Cry(340, 200, 0.35f, 26)}, {0.28, Thud(100, 0.25f)}});
         }},
        {"Battle", "PikemanFall",
         [] {
             return Sequence(
                 {{0, Cry(260, 150, 0.4f, 27)}, {0.3, Thud(85, 0.3f)}, {0.32, Clang(700, 0.2f, 28)}});
         }},
        {"Battle", "KnightFall",
         [] {
             return Sequence(
                 {{0, Cry(520, 300, 0.5f, 29)}, {0.35, Thud(60, 0.5f)}, {0.4, Clang(500, 0.4f, 30)}});
         }},
        {"Battle", "SapperFall",
         [] {
             return Sequence({{0, Cry(280, 160, 0.4f, 31)}, {0.3, Thud(90, 0.25f)}});
         }},
        {"Battle", "RamFall",
         [] {
             return Sequence(
                 {{0, Hiss(0.8f, 100, 2500, 0.01f, 32)}, {0, Thud(50, 0.7f)}, {0.2, Thud(70, 0.4f)}});
         }},
        {"Battle", "EliteFall",
         [] {
             return Sequence(
                 {{0, Cry(240, 140, 0.5f, 33)}, {0.35, Thud(70, 0.4f)}, {0.38, Clang(650, 0.5f, 34)}});
         }},
        {"Battle", "TimberCollapse",
         []
         {
             return Sequence({{0, Hiss(1.2f, 150, 3000, 0.01f, 35)},
                              {0, Thud(70, 0.5f)},
                              {0.25, Thud(90, 0.4f)},
                              {0.5, Thud(60, 0.5f)}});
         }},
        {"Battle", "StoneCollapse",
         []
         {
             return Sequence({{0, Hiss(1.6f, 40, 900, 0.05f, 36)},
                              {0, Thud(45, 0.9f)},
                              {0.3, Thud(55, 0.6f)},
                              {0.6, Hiss(0.8f, 800, 4000, 0.01f, 37)}});
         }},
    };
    return effects;
}

// ---- Music.

struct Theme
{
    std::string name;
    int bpm;
    int root;                // MIDI note of the tonic
    std::vector<int> mode;   // scale steps in semitones
    std::vector<int> chords; // scale degree of each bar's chord, repeated
    bool drums;              // a frame drum on the beat
    bool drone;              // a drone on tonic and fifth
    bool horn;               // the melody on a horn instead of a pipe
    uint32_t seed;
};

// Reads the themes file: "NAME BPM ROOT MODE FLAGS SEED : CHORDS" per line, "#" comments.
bool ReadThemes(const std::string& path, std::vector<Theme>& themes, std::string& error)
{
    static const std::map<std::string, std::vector<int>> modes = {{"ionian", {0, 2, 4, 5, 7, 9, 11}},
                                                                  {"dorian", {0, 2, 3, 5, 7, 9, 10}},
                                                                  {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
                                                                  {"aeolian", {0, 2, 3, 5, 7, 8, 10}}};
    std::ifstream in(path);
    if (!in)
    {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        Theme theme{};
        std::string mode, flags, colon;
        words >> theme.name >> theme.bpm >> theme.root >> mode >> flags >> theme.seed >> colon;
        for (int chord; words >> chord;)
            theme.chords.push_back(chord);
        auto found = modes.find(mode);
        if (!words.eof() || colon != ":" || found == modes.end() || theme.chords.empty() || theme.bpm < 40 ||
            theme.bpm > 240 || theme.root < 24 || theme.root > 84)
        {
            error = path + ":" + std::to_string(number) + ": not NAME BPM ROOT MODE FLAGS SEED : CHORDS";
            return false;
        }
        theme.mode = found->second;
        theme.drums = flags.find("drums") != std::string::npos;
        theme.drone = flags.find("drone") != std::string::npos;
        theme.horn = flags.find("horn") != std::string::npos;
        themes.push_back(theme);
    }
    return true;
}

int Note(const Theme& theme, int degree, int octave)
{
    int size = static_cast<int>(theme.mode.size());
    int d = ((degree % size) + size) % size, o = (degree - d) / size;
    return theme.root + 12 * (octave + o) + theme.mode[static_cast<size_t>(d)];
}

Buffer Compose(const Theme& theme)
{
    const double beat = 60.0 / theme.bpm, bar = beat * 4;
    int bars = static_cast<int>(std::ceil(62.0 / bar / 8)) * 8; // whole phrases, at least a minute
    Noise random(theme.seed);
    auto pick = [&](int n) { return static_cast<int>((random.Next() + 1) * 0.5f * n) % n; };
    Buffer music;
    int melody = 4; // degree of the melody's last note, above the root's octave
    for (int b = 0; b < bars; ++b)
    {
        int chord = theme.chords[static_cast<size_t>(b) % theme.chords.size()];
        double start = b * bar;
        // Bass on the root, lute arpeggios over the chord.
        Mix(music,
            Pluck(Frequency(Note(theme, chord, -1)), static_cast<float>(bar * 0.9), 0.3f, theme.seed + b),
            start, 0.55f);
        static const int arpeggio[8] = {0, 2, 4, 7, 4, 2, 0, 2};
        for (int i = 0; i < 8; ++i)
            Mix(music,
                Pluck(Frequency(Note(theme, chord + arpeggio[i], 0)), static_cast<float>(beat), 0.6f,
                      theme.seed * 7 + b * 8 + i),
                start + i * beat / 2, 0.22f);
        if (theme.drone && b % 2 == 0)
            Mix(music, Drone(Frequency(theme.root - 12), static_cast<float>(bar * 2)), start, 0.12f);
        if (theme.drums)
            for (int i = 0; i < 4; ++i)
                Mix(music, Drum(0.4f, i % 2 ? 110.0f : 70.0f, theme.seed + b * 4 + i), start + i * beat,
                    i % 2 ? 0.25f : 0.4f);
        // The melody: a walk over the scale that lands on a chord tone on each strong beat. The
        // first and every fourth phrase rest, so the tune returns fresh; the last bar leads home.
        if ((b / 8) % 4 == 0 && b < 8)
            continue;
        double t = start;
        while (t < start + bar - 1e-6)
        {
            double length = beat * (pick(3) == 0 ? 2 : 1) / (theme.bpm > 110 ? 1 : 1);
            bool strong = std::fmod(t - start, beat * 2) < 1e-6;
            if (strong)
            {
                int tones[3] = {chord, chord + 2, chord + 4};
                int best = tones[0] + 7;
                for (int tone : tones)
                    for (int octave : {0, 7})
                        if (std::abs(tone + octave - melody) < std::abs(best - melody))
                            best = tone + octave;
                melody = best;
            }
            else
                melody += pick(2) ? 1 : -1;
            melody = std::max(0, std::min(12, melody));
            if (b == bars - 1 && t + length >= start + bar - 1e-6)
                melody = 7; // the tonic an octave up, where the loop begins again
            if (pick(6) != 0)
            {
                float frequency = Frequency(Note(theme, melody, 1));
                Buffer note = theme.horn
                                  ? Horn(frequency, static_cast<float>(length * 0.95), 0.5f)
                                  : Flute(frequency, static_cast<float>(length * 0.95), 1, theme.seed + b);
                Mix(music, note, t, theme.horn ? 0.16f : 0.22f);
            }
            t += length;
        }
    }
    // Exactly the loop's length: what rings past the end is folded back onto the start.
    size_t loop = static_cast<size_t>(bars * bar * SampleRate);
    for (size_t i = loop; i < music.size(); ++i)
        music[i - loop] += music[i];
    music.resize(loop);
    Normalise(music, 0.8f);
    return music;
}

bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    return bytes.size() <= 0xFFFFFFFFu &&
           HostFileSystem::WriteWhole(path.string().c_str(), bytes.data(), u32(bytes.size()));
}

} // namespace

int main(int argc, char** argv)
{
    // The framework's file layer writes the output files and takes its buffers from this heap.
    MallocHeap heap;
    if (CommandLine::AsksForHelp(argc, argv))
        return CommandLine::Help("usage: soundgen OUT_WORLD MUSIC_SCRATCH THEMES\n"
                                 "Synthesises the world's effects as WAV files below OUT_WORLD/Sounds with "
                                 "their Sounds record in\n"
                                 "OUT_WORLD/Data/Sounds.dat, and its music themes, composed as THEMES "
                                 "(data/art/music/Themes.txt)\n"
                                 "gives them, as WAV files into MUSIC_SCRATCH for the data build to encode.\n"
                                 "Exit codes: 0 done, 1 the work failed, 2 a wrong command line.\n");
    for (int i = 1; i < argc; ++i)
    {
        if (argv[i][0] == '-')
            return CommandLine::Misuse("soundgen", std::string("unknown option ") + argv[i]);
    }
    if (argc != 4)
        return CommandLine::Misuse("soundgen", "needs OUT_WORLD, MUSIC_SCRATCH and THEMES");
    std::vector<Theme> themes;
    std::string problem;
    if (!ReadThemes(argv[3], themes, problem))
    {
        std::cerr << "soundgen: " << problem << "\n";
        return 1;
    }
    namespace fs = std::filesystem;
    fs::path world = argv[1], scratch = argv[2];
    std::error_code error;
    for (const char* bank : {"Ui", "Battle", "Music"})
        fs::create_directories(world / "Sounds" / bank, error);
    fs::create_directories(world / "Data", error);
    fs::create_directories(scratch, error);
    std::string document =
        "// The Thornmarch's sounds, made by soundgen (tools/soundgen) at every build: do not edit.\n"
        "// Effects are WAV files; the music is Ogg Vorbis, each theme a loop of at least a minute.\n\n"
        "WorldSounds : Sounds (\"Sounds\")\n{\n";
    std::string bank;
    for (const Effect& effect : Effects())
    {
        if (bank != effect.bank)
        {
            if (!bank.empty())
                document += "    }\n";
            bank = effect.bank;
            document += "    " + bank + " (\"" + bank + "\")\n    {\n";
        }
        document += "        " + std::string(effect.name) + " : Wave;\n";
        if (!Write(world / "Sounds" / effect.bank / (std::string(effect.name) + ".wav"),
                   WaveBytes(effect.make())))
        {
            std::cerr << "soundgen: cannot write " << effect.name << "\n";
            return 1;
        }
    }
    document += "    }\n    Music (\"Music\")\n    {\n";
    for (const Theme& theme : themes)
    {
        document += "        " + theme.name + " : Vorbis (\"" + theme.name + ".ogg\");\n";
        if (!Write(scratch / (theme.name + ".wav"), WaveBytes(Compose(theme))))
        {
            std::cerr << "soundgen: cannot write " << theme.name << "\n";
            return 1;
        }
    }
    document += "    }\n}\n";
    std::vector<uint8_t> bytes(document.begin(), document.end());
    if (!Write(world / "Data" / "Sounds.dat", bytes))
    {
        std::cerr << "soundgen: cannot write Sounds.dat\n";
        return 1;
    }
    std::printf("soundgen: %zu effects, %zu themes\n", Effects().size(), themes.size());
    return 0;
}
