// Writes the two signal sounds of the day tracker as 16-bit mono WAV files: the bell at the end of every
// lesson and break (mpause) and the short chime at the end of a lesson's parts (mstrukture).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

void PutLE(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xFF));
}

bool WriteWave(const std::string& path, const std::vector<double>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    PutLE(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLE(out, 16, 4);         // format chunk size
    PutLE(out, 1, 2);          // PCM
    PutLE(out, 1, 2);          // mono
    PutLE(out, kRate, 4);      // sample rate
    PutLE(out, kRate * 2, 4);  // byte rate
    PutLE(out, 2, 2);          // block align
    PutLE(out, 16, 2);         // bits per sample
    out.write("data", 4);
    PutLE(out, dataBytes, 4);
    for (double s : samples) {
        const auto v = std::int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 30000.0));
        PutLE(out, std::uint16_t(v), 2);
    }
    return bool(out);
}

// An electric school bell: a bright metallic tone struck twenty times a second.
std::vector<double> Bell() {
    const double seconds = 2.5;
    std::vector<double> s(std::size_t(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double strike = std::fmod(t * 20.0, 1.0);
        const double ring = std::exp(-strike * 4.0);
        const double tone = 0.55 * std::sin(2 * std::numbers::pi * 1318.5 * t) +
                            0.30 * std::sin(2 * std::numbers::pi * 2637.0 * t) +
                            0.15 * std::sin(2 * std::numbers::pi * 3520.0 * t);
        const double fade = std::min({1.0, t * 50.0, (seconds - t) * 4.0});
        s[i] = 0.8 * tone * ring * fade;
    }
    return s;
}

// A soft two-note chime.
std::vector<double> Chime() {
    const double note = 0.35;
    std::vector<double> s(std::size_t(2 * note * kRate));
    const double pitches[2] = {880.0, 659.25};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const int n = t < note ? 0 : 1;
        const double local = t - n * note;
        const double decay = std::exp(-local * 6.0) * std::min(1.0, local * 200.0);
        s[i] = 0.7 * decay *
               (std::sin(2 * std::numbers::pi * pitches[n] * t) +
                0.25 * std::sin(2 * std::numbers::pi * 2 * pitches[n] * t));
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    if (!WriteWave(folder + "/mpause", Bell()) || !WriteWave(folder + "/mstrukture", Chime())) {
        std::fprintf(stderr, "cannot write the signal sounds into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
