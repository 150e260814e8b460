#include "game/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <numbers>

namespace game {
namespace {

constexpr double kRate = ClipSynthesizer::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// One overtone of a tone: its frequency as a multiple of the fundamental, its loudness and how
// many seconds it takes to fall to a third.
struct Partial {
  double ratio;
  double amplitude;
  double decaySeconds;
};

// Adds one decaying sine to tone[0, count). The oscillator is a rotating phasor (two multiplies a
// sample instead of a sine call) and the decay two running factors: a fast fall and a slow tail.
// Eight phasors a sample apart each step eight samples at a time: eight independent chains the
// compiler turns into vector arithmetic, where one chain would wait on its own last multiply.
// Built for AVX2 and the x86-64 baseline, picked when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void AddPartial(double* out, std::size_t count, double frequency, const Partial& partial) {
  constexpr std::size_t kLanes = 8;
  const double step = kTwoPi * frequency / kRate;
  const double fastFall = std::exp(-1.0 / (partial.decaySeconds * kRate));
  const double slowFall = std::exp(-1.0 / (3.0 * partial.decaySeconds * kRate));
  double re[kLanes], im[kLanes], fast[kLanes], slow[kLanes];
  for (std::size_t k = 0; k < kLanes; ++k) {
    re[k] = std::cos(step * static_cast<double>(k));
    im[k] = std::sin(step * static_cast<double>(k));
    fast[k] = 0.75 * partial.amplitude * std::pow(fastFall, static_cast<double>(k));
    slow[k] = 0.25 * partial.amplitude * std::pow(slowFall, static_cast<double>(k));
  }
  const double c = std::cos(step * kLanes);
  const double s = std::sin(step * kLanes);
  const double fastStep = std::pow(fastFall, static_cast<double>(kLanes));
  const double slowStep = std::pow(slowFall, static_cast<double>(kLanes));
  std::size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    for (std::size_t k = 0; k < kLanes; ++k) {
      out[i + k] += (fast[k] + slow[k]) * im[k];
      const double nextRe = re[k] * c - im[k] * s;
      im[k] = re[k] * s + im[k] * c;
      re[k] = nextRe;
      fast[k] *= fastStep;
      slow[k] *= slowStep;
    }
    if ((i & 511u) == 512u - kLanes) {
      if (fast[0] + slow[0] < 1e-4 * partial.amplitude) return;  // inaudible from here on
      for (std::size_t k = 0; k < kLanes; ++k) {
        const double norm = 1.0 / std::sqrt(re[k] * re[k] + im[k] * im[k]);
        re[k] *= norm;
        im[k] *= norm;
      }
    }
  }
  for (std::size_t k = 0; i + k < count; ++k) out[i + k] += (fast[k] + slow[k]) * im[k];
}

// A mono buffer that tones are mixed into. In a loop, what runs past the end wraps around to the
// start, so the loop has no seam.
class Mix {
 public:
  Mix(double seconds, bool wraps) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0), wraps_(wraps) {}

  // A struck tone: decaying partials, the lowest three each a pair of slightly detuned
  // oscillators (two strings or two bars beating gently; higher up nobody hears the beat), a soft
  // attack and a short damper fade at the end.
  void Tone(double start, double fundamental, double seconds, double gain, const std::vector<Partial>& partials,
            double detune = 0.0008, double attackSeconds = 0.003) {
    const auto count = static_cast<std::size_t>(seconds * kRate);
    // One scratch buffer for every tone of the mix: no fresh pages to fault in per note.
    tone_.assign(count, 0.0);
    double* tone = tone_.data();
    for (std::size_t n = 0; n < partials.size(); ++n) {
      const Partial& partial = partials[n];
      const double frequency = fundamental * partial.ratio;
      if (frequency > 0.42 * kRate) continue;  // would fold back as an unpleasant alias
      if (n < 3 && detune > 0.0) {
        const Partial half{partial.ratio, partial.amplitude / 2.0, partial.decaySeconds};
        AddPartial(tone, count, frequency * (1.0 - detune), half);
        AddPartial(tone, count, frequency * (1.0 + detune), half);
      } else {
        AddPartial(tone, count, frequency, partial);
      }
    }
    const double release = std::min(0.04, seconds / 3.0);
    // Only the attack and the damper shape the tone; between them it goes in at its gain.
    const auto shapedHead = std::min(count, static_cast<std::size_t>(std::ceil(attackSeconds * kRate)));
    const auto shapedTail = std::max(shapedHead, static_cast<std::size_t>(std::max(0.0, (seconds - release) * kRate)));
    const auto envelope = [&](std::size_t i) {
      const double t = static_cast<double>(i) / kRate;
      const double attack = t < attackSeconds ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attackSeconds) : 1.0;
      const double left = seconds - t;
      const double damper = left < release ? 0.5 - 0.5 * std::cos(std::numbers::pi * left / release) : 1.0;
      return gain * attack * damper;
    };
    const std::size_t at = ToIndex(start);
    for (std::size_t i = 0; i < shapedHead; ++i) Add(at + i, envelope(i) * tone[i]);
    std::size_t i = shapedHead;
    if (at < samples_.size()) {
      double* into = samples_.data() + at;
      for (const std::size_t inside = std::min(shapedTail, samples_.size() - at); i < inside; ++i) {
        into[i] += gain * tone[i];
      }
    }
    for (; i < shapedTail; ++i) Add(at + i, gain * tone[i]);
    for (i = shapedTail; i < count; ++i) Add(at + i, envelope(i) * tone[i]);
  }

  // A piano-like note: stretched harmonics (stiff strings) that fade faster the higher they are,
  // low notes ringing longer, plus the faint thud of the hammer. Brightness below 1 is a softer
  // touch, above 1 a harder one.
  void Piano(double start, int midiNote, double seconds, double gain, double brightness = 1.0) {
    const double fundamental = NoteFrequency(midiNote);
    const double ring = std::clamp(1.4 * std::pow(261.6 / fundamental, 0.6), 0.25, 4.0);
    std::vector<Partial> partials;
    for (int n = 1; n <= 10; ++n) {
      const double stretch = std::sqrt(1.0 + 0.0004 * n * n);
      double amplitude = std::pow(n, -1.1) * std::exp(-(n - 1) * 0.5 / brightness);
      if (n % 7 == 0) amplitude *= 0.2;  // the hammer strikes near a seventh of the string
      partials.push_back({n * stretch, amplitude, ring / (1.0 + 0.5 * (n - 1))});
    }
    Tone(start, fundamental, seconds, gain, partials);
    Thud(start, 0.05 * gain * brightness);
  }

  // A small bright bell: the inharmonic partials of a struck metal bar.
  void Bell(double start, int midiNote, double seconds, double gain) {
    Tone(start, NoteFrequency(midiNote), seconds, gain,
         {{1.0, 1.0, 0.35}, {2.76, 0.35, 0.14}, {5.40, 0.14, 0.06}, {8.93, 0.05, 0.035}}, 0.0012, 0.002);
  }

  // A short wooden knock: a marimba bar's fundamental and its two-octave overtone, over quickly.
  void Knock(double start, int midiNote, double seconds, double gain) {
    Tone(start, NoteFrequency(midiNote), seconds, gain, {{1.0, 1.0, 0.045}, {3.93, 0.3, 0.012}, {9.2, 0.06, 0.006}},
         0.0, 0.0015);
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
  static std::size_t ToIndex(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

  // A few milliseconds of dull noise: the felt of a hammer meeting the string.
  void Thud(double start, double gain) {
    const auto count = static_cast<std::size_t>(0.008 * kRate);
    std::uint32_t state = 0x9E3779B9u ^ static_cast<std::uint32_t>(start * 1000.0);
    double low = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
      state = state * 1664525u + 1013904223u;
      const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
      low += 0.08 * (white - low);
      const double x = static_cast<double>(i) / static_cast<double>(count);
      Add(ToIndex(start) + i, gain * std::sin(std::numbers::pi * x) * low);
    }
  }

  void Add(std::size_t index, double value) {
    if (index >= samples_.size()) {
      if (!wraps_ || samples_.empty()) return;
      index %= samples_.size();
    }
    samples_[index] += value;
  }

  std::vector<double> samples_;
  std::vector<double> tone_;
  bool wraps_;
};

// A note of a tune: when, which key, how long it sounds.
struct Note {
  double beat;
  int key;
  double beats;
};

std::vector<float> PianoTune(const std::vector<Note>& melody, const std::vector<Note>& bass, double beatsPerMinute,
                             double totalBeats) {
  const double beat = 60.0 / beatsPerMinute;
  Mix mix(totalBeats * beat, false);
  // Melody notes ring on a little into the next one, as a played tune does.
  for (const Note& note : melody) {
    const double seconds = std::min(note.beats * 1.4, totalBeats - note.beat) * beat;
    mix.Piano(note.beat * beat, note.key, seconds, 1.0, 1.0);
  }
  for (const Note& note : bass) mix.Piano(note.beat * beat, note.key, note.beats * beat, 0.7, 0.7);
  return mix.Normalized(0.6);
}

}  // namespace

std::vector<float> ClipSynthesizer::Render(std::string_view name) {
  if (name == "letter_click") {
    // Short and woody so that dozens in a row stay light; the caller's pitch nudges it up.
    Mix mix(0.1, false);
    mix.Knock(0.0, 81, 0.1, 1.0);  // A5
    return mix.Normalized(0.6);
  }
  if (name == "hint_sparkle") {
    // A quick upward run of small bells, E major, ending high.
    Mix mix(0.75, false);
    const int notes[5] = {88, 92, 95, 100, 104};  // E6 G#6 B6 E7 G#7
    for (int i = 0; i < 5; ++i) mix.Bell(i * 0.045, notes[i], 0.75 - i * 0.045, i == 4 ? 0.6 : 1.0);
    return mix.Normalized(0.55);
  }
  if (name == "word_chime") {
    // A rolled C major chord on the piano with a bell on top: the warm "found it".
    Mix mix(1.3, false);
    const int notes[4] = {67, 72, 76, 79};  // G4 C5 E5 G5
    for (int i = 0; i < 4; ++i) mix.Piano(i * 0.05, notes[i], 1.3 - i * 0.05, 1.0, 1.3);
    mix.Bell(0.2, 84, 1.1, 0.5);  // C6
    return mix.Normalized(0.75);
  }
  if (name == "wrong_tone") {
    // Two low, softly touched piano notes falling a third: a gentle "not quite".
    Mix mix(0.8, false);
    mix.Piano(0.0, 62, 0.35, 1.0, 0.55);   // D4
    mix.Piano(0.16, 58, 0.64, 1.0, 0.55);  // A#3
    return mix.Normalized(0.5);
  }
  if (name == "piano_start") {
    // Play begins: a rising A minor figure that settles on its chord, in the loop's key.
    return PianoTune({{0, 69, 1}, {1, 72, 1}, {2, 76, 1}, {3, 81, 2}, {5, 79, 1}, {6, 76, 1}, {7, 72, 1},
                      {8, 69, 5}, {8, 72, 5}, {8, 76, 5}},
                     {{0, 45, 4}, {4, 41, 4}, {8, 45, 5}, {8, 52, 5}}, 100.0, 13.0);
  }
  if (name == "piano_menu") {
    // The menu: a calm C major tune over C, Am, F, G and home.
    return PianoTune({{0, 76, 1}, {1, 79, 1}, {2, 84, 1}, {3, 79, 1},
                      {4, 81, 1}, {5, 79, 1}, {6, 76, 1}, {7, 72, 1},
                      {8, 77, 1}, {9, 81, 1}, {10, 84, 1}, {11, 81, 1},
                      {12, 79, 1}, {13, 77, 1}, {14, 74, 1}, {15, 71, 1},
                      {16, 72, 4}, {16, 76, 4}, {16, 79, 4}},
                     {{0, 48, 2}, {2, 55, 2}, {4, 45, 2}, {6, 52, 2}, {8, 41, 2}, {10, 48, 2}, {12, 43, 2},
                      {14, 50, 2}, {16, 36, 4}, {16, 43, 4}},
                     120.0, 20.0);
  }
  if (name == "play_loop") {
    // Under play: four bars of softly arpeggiated Am, F, C, G with a bass note each bar.
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    const double beat = 60.0 / 96.0;
    const double bar = 4.0 * beat;
    Mix mix(4.0 * bar, true);
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int b = 0; b < 4; ++b) {
      const double barStart = b * bar;
      mix.Piano(barStart, chords[b][0] - 12, bar, 0.8, 0.6);
      for (int step = 0; step < 8; ++step) {
        const int octave = step >= 4 ? 12 : 0;
        mix.Piano(barStart + step * beat / 2.0, chords[b][pattern[step]] + octave, beat * 1.5, 0.45, 0.7);
      }
    }
    return mix.Normalized(0.4);
  }
  return {};
}

const std::vector<std::string>& ClipSynthesizer::Names() {
  static const std::vector<std::string> names = {"letter_click", "hint_sparkle", "word_chime", "wrong_tone",
                                                 "piano_start",  "piano_menu",   "play_loop"};
  return names;
}

bool ClipSynthesizer::IsLoop(std::string_view name) { return name == "play_loop"; }

std::shared_ptr<const engine::AudioClip> ClipSynthesizer::Make(std::string_view name) {
  if (std::find(Names().begin(), Names().end(), name) == Names().end()) return nullptr;
  // Every scene built in one process asks for the same clips; they never change once made. The
  // table lives as long as the process and is never torn down, so a program that quits while
  // clips are still being made does not wait for them.
  static auto& made = *new std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>>;
  const auto found = made.find(name);
  if (found != made.end()) return found->second;
  // Made on worker threads, all at once: start-up goes on while they work, and the first sound
  // played waits only for what its own clip still needs.
  auto clip = engine::AudioClip::Deferred(std::string(name), 1, kSampleRate,
                                          [key = std::string(name)] { return Render(key); });
  made.emplace(std::string(name), clip);
  return clip;
}

}  // namespace game
