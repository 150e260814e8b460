#include "game/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace game {
namespace {

constexpr double kRate = ClipSynthesizer::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// A mono buffer that notes are mixed into. In a loop, what runs past the end wraps around to
// the start, so the loop has no seam.
class Mix {
 public:
  Mix(double seconds, bool wraps) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0), wraps_(wraps) {}

  // A soft bell-like note: a sine with a little second and third harmonic, a short attack and
  // an exponential decay. glideTo != 0 sweeps the pitch there over the note.
  void Note(double start, double frequency, double seconds, double gain, double decay, double glideTo = 0.0) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(seconds * kRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double f = glideTo > 0.0 ? frequency * std::pow(glideTo / frequency, t / seconds) : frequency;
      phase += kTwoPi * f / kRate;
      const double attack = std::min(1.0, t / 0.004);
      const double release = std::min(1.0, (seconds - t) / 0.01);  // no click at the cut
      const double envelope = attack * release * std::exp(-t * decay);
      const double tone = std::sin(phase) + 0.25 * std::sin(2.0 * phase) + 0.08 * std::sin(3.0 * phase);
      Add(first + i, gain * envelope * tone);
    }
  }

  // A breath of filtered noise whose brightness and loudness rise and fall: a swipe.
  void Whoosh(double seconds, double gain) {
    const auto count = static_cast<std::size_t>(seconds * kRate);
    std::uint32_t state = 0x9E3779B9u;
    double low = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
      state = state * 1664525u + 1013904223u;
      const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
      const double x = static_cast<double>(i) / static_cast<double>(count);
      const double shape = std::sin(std::numbers::pi * x);
      const double cutoff = 0.02 + 0.25 * shape;
      low += cutoff * (white - low);
      Add(i, gain * shape * shape * low);
    }
  }

  // The samples scaled so the loudest is at peak.
  std::vector<float> Normalized(double peak) const {
    double loudest = 0.0;
    for (double s : samples_) loudest = std::max(loudest, std::fabs(s));
    const double scale = loudest > 0.0 ? peak / loudest : 0.0;
    std::vector<float> out(samples_.size());
    std::transform(samples_.begin(), samples_.end(), out.begin(), [&](double s) { return static_cast<float>(s * scale); });
    return out;
  }

 private:
  void Add(std::size_t index, double value) {
    if (index >= samples_.size()) {
      if (!wraps_ || samples_.empty()) return;
      index %= samples_.size();
    }
    samples_[index] += value;
  }

  std::vector<double> samples_;
  bool wraps_;
};

// Four bars of arpeggiated chords, eighth notes, with a bass note per bar.
std::vector<float> ChordLoop(const int (&chords)[4][3], double beatsPerMinute, double brightness) {
  const double beat = 60.0 / beatsPerMinute;
  const double bar = 4.0 * beat;
  Mix mix(4.0 * bar, true);
  const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
  for (int b = 0; b < 4; ++b) {
    const double barStart = b * bar;
    mix.Note(barStart, NoteFrequency(chords[b][0] - 12), bar * 0.95, 0.5, 1.2);
    for (int step = 0; step < 8; ++step) {
      const int octave = step >= 4 ? 12 : 0;
      mix.Note(barStart + step * beat / 2.0, NoteFrequency(chords[b][pattern[step]] + octave), beat * 1.5, 0.28,
               brightness);
    }
  }
  return mix.Normalized(0.45);
}

std::vector<float> Render(std::string_view name) {
  if (name == "click") {
    Mix mix(0.05, false);
    mix.Note(0.0, 1760.0, 0.05, 1.0, 90.0);
    return mix.Normalized(0.7);
  }
  if (name == "pop") {
    Mix mix(0.12, false);
    mix.Note(0.0, 880.0, 0.12, 1.0, 30.0, 330.0);
    return mix.Normalized(0.8);
  }
  if (name == "swipe") {
    Mix mix(0.28, false);
    mix.Whoosh(0.28, 1.0);
    return mix.Normalized(0.6);
  }
  if (name == "coin") {
    Mix mix(0.42, false);
    mix.Note(0.0, NoteFrequency(83), 0.08, 0.8, 8.0);   // B5
    mix.Note(0.07, NoteFrequency(88), 0.35, 1.0, 9.0);  // E6
    return mix.Normalized(0.75);
  }
  if (name == "success") {
    Mix mix(0.85, false);
    const int notes[4] = {72, 76, 79, 84};  // C E G C, rising
    for (int i = 0; i < 4; ++i) mix.Note(i * 0.09, NoteFrequency(notes[i]), i == 3 ? 0.58 : 0.3, 1.0, i == 3 ? 4.0 : 10.0);
    return mix.Normalized(0.8);
  }
  if (name == "fail") {
    Mix mix(0.6, false);
    mix.Note(0.0, NoteFrequency(64), 0.25, 1.0, 7.0);   // E4
    mix.Note(0.18, NoteFrequency(60), 0.42, 1.0, 5.0);  // C4
    return mix.Normalized(0.7);
  }
  if (name == "music_menu") {
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};  // C Am F G
    return ChordLoop(chords, 84.0, 3.0);
  }
  if (name == "music_play") {
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}};  // Am F C G
    return ChordLoop(chords, 96.0, 4.0);
  }
  return {};
}

}  // namespace

const std::vector<std::string>& ClipSynthesizer::Names() {
  static const std::vector<std::string> names = {"click", "success", "fail",       "coin",
                                                 "pop",   "swipe",   "music_menu", "music_play"};
  return names;
}

std::shared_ptr<const engine::AudioClip> ClipSynthesizer::Make(std::string_view name) {
  if (std::find(Names().begin(), Names().end(), name) == Names().end()) return nullptr;
  return engine::AudioClip::Create(std::string(name), 1, kSampleRate, Render(name));
}

}  // namespace game
