/*
 * Turns a recipe into an MP3 file, with sox and lame as child processes and the mixing done here.
 * mix() adds up the tones, normalise() brings the sum to the wanted peak, and makeSound() passes
 * it through a temporary WAV file to lame. Between the steps the sound is mono 32-bit floats at
 * SAMPLES_PER_SECOND, and each sox command has to state that same format, since the raw samples
 * carry no header.
 */
#include "Sounds.h"

#include "Failure.h"
#include "platform/core/Handle.h"

#include <gio/gio.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace vorbela::assets {
namespace {

constexpr int SAMPLES_PER_SECOND = 44'100;

using Bytes = Handle<GBytes, g_bytes_unref>;
using Samples = std::vector<float>;

// Splits at blanks and gives quotes no meaning, so an argument of an effect cannot contain a
// blank.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Runs a program, with no shell in between, and returns what it writes.
Bytes run(const std::vector<std::string>& command, std::span<const std::byte> input = {}) {
    // The pointers borrow from `command`, and the list must end with a null.
    std::vector<const char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const auto& word : command) {
        arguments.push_back(word.c_str());
    }
    arguments.push_back(nullptr);

    const auto pipes =
        static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDIN_PIPE | G_SUBPROCESS_FLAGS_STDOUT_PIPE);
    const Bytes given(g_bytes_new(input.data(), input.size()));
    GBytes* output = nullptr;
    GError* error = nullptr;
    const Handle<GSubprocess, g_object_unref> process(g_subprocess_newv(arguments.data(), pipes, &error));
    // The first step to fail skips the rest and leaves its reason in `error`.
    // g_subprocess_communicate() writes and reads together, so that neither side waits on a full
    // pipe, and g_subprocess_wait_check() makes a failing exit status an error.
    if (!process ||
        !g_subprocess_communicate(process.get(), given.get(), nullptr, &output, nullptr, &error) ||
        !g_subprocess_wait_check(process.get(), nullptr, &error)) {
        fail("{} failed: {}", command.front(), error->message);
    }
    return Bytes(output);
}

Samples synthesise(const std::string& effects) {
    // -R makes noise the same in every build.
    const Bytes output =
        run(wordsOf(fmt::format("sox -R -V1 -r {} -c 1 -n -t f32 - {}", SAMPLES_PER_SECOND, effects)));
    gsize size = 0;
    const auto* samples = static_cast<const float*>(g_bytes_get_data(output.get(), &size));
    return {samples, samples + size / sizeof(float)};
}

// A missing or negative time counts as 0, and 0.5 s is 22050 samples.
std::size_t samplesIn(pugi::xml_attribute seconds) {
    return std::lround(std::max(0.0, seconds.as_double()) * SAMPLES_PER_SECOND);
}

// 0 dB, or no attribute, gives 1, and -20 dB gives 0.1.
double amplitudeOf(pugi::xml_attribute decibels) {
    return std::pow(10, decibels.as_double() / 20);
}

Samples mix(pugi::xml_node recipe) {
    const std::size_t loop = samplesIn(recipe.attribute("loop"));
    Samples mixed(loop);
    std::map<std::string, Samples> tones;
    for (const auto element : recipe.children("tone")) {
        // The text of a tone is its key, so a tone that is repeated at other times or gains is
        // synthesised once.
        const auto [tone, isNew] = tones.try_emplace(element.child_value());
        if (isNew) {
            tone->second = synthesise(tone->first);
        }
        std::size_t position = samplesIn(element.attribute("at"));
        // Without a loop the mix grows to the end of its latest tone, and the remainder below then
        // changes nothing.
        if (loop == 0) {
            mixed.resize(std::max(mixed.size(), position + tone->second.size()));
        }
        // What rings on past the end of a loop sounds at its start, so that the two meet without a seam.
        const double amplitude = amplitudeOf(element.attribute("gain"));
        // In a loop of 1 s, a tone at 0.9 s starts at sample 39690 and wraps to the start after
        // 4410 samples.
        for (const float sample : tone->second) {
            mixed[position++ % mixed.size()] += static_cast<float>(sample * amplitude);
        }
    }
    return mixed;
}

void normalise(Samples& samples, double peak) {
    float loudest = 0;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // An empty or silent mix has a loudest sample of 0, by which the scaling below would divide.
    if (loudest == 0 || peak > 1) {
        fail("a sound needs a tone, and a peak below 0 dB");
    }
    for (float& sample : samples) {
        // Overlapping tones may add up to more than 1; floats hold that until it is scaled here.
        // With a loudest sample of 0.5 and a peak of 0.8, 0.25 becomes 0.4.
        sample = static_cast<float>(sample * peak / loudest);
    }
}

} // namespace

void makeSound(const Source& source, const std::filesystem::path& file) {
    Samples samples = mix(source.root());
    normalise(samples, amplitudeOf(required(source.root(), "peak")));

    const std::string wave = file.string() + ".wav";
    const std::string rate = std::to_string(SAMPLES_PER_SECOND);
    // -D keeps sox from adding dither when it reduces the samples to 16 bits.
    run({"sox", "-D", "-r", rate, "-c", "1", "-t", "f32", "-", "-b", "16", wave},
        std::as_bytes(std::span(samples)));
    run({"lame", "--quiet", "-b", "96", wave, file});
    std::remove(wave.c_str());
}

} // namespace vorbela::assets
