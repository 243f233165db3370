#include "voice/hts_singer.h"

extern "C" {
#include <HTS_engine.h>
}

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace lullabo::voice {

namespace {

constexpr std::size_t kLogF0Stream = 1;
constexpr double kHtsTimeUnits = 1e7;  // label times count 100 ns
constexpr double kShortScale = 32768.0;
constexpr double kA4Key = 69.0;
constexpr double kA4Hz = 440.0;

double log_f0(double semitones) { return std::log(kA4Hz) + (semitones - kA4Key) / 12.0 * std::numbers::ln2; }

}  // namespace

struct HtsSinger::Impl {
    HTS_Engine engine{};

    Take run(std::vector<std::string> labels, const PhrasePlan* plan) {
        std::vector<char*> lines;
        for (std::string& l : labels) lines.push_back(l.data());
        HTS_Engine_set_phoneme_alignment_flag(&engine, plan ? TRUE : FALSE);
        if (!HTS_Engine_generate_state_sequence_from_strings(&engine, lines.data(), lines.size()) ||
            !HTS_Engine_generate_parameter_sequence(&engine))
            throw std::runtime_error("voice: the HTS engine could not read the labels");
        if (plan) {
            // Every voiced frame gets the planned pitch; the model keeps its voicing.
            HTS_PStreamSet& pss = engine.pss;
            HTS_PStream& lf0 = pss.pstream[kLogF0Stream];
            std::size_t voiced = 0;
            for (std::size_t t = 0; t < pss.total_frame && voiced < lf0.length; ++t) {
                if (!lf0.msd_flag[t]) continue;
                const double s = plan->semitones[std::min(t, plan->semitones.size() - 1)];
                lf0.par[voiced++][0] = log_f0(s);
            }
        }
        if (!HTS_Engine_generate_sample_sequence(&engine)) throw std::runtime_error("voice: the HTS engine failed");
        Take take;
        take.start = plan ? plan->start : 0.0;
        const std::size_t n = HTS_Engine_get_nsamples(&engine);
        take.samples.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            take.samples[i] = static_cast<float>(HTS_Engine_get_generated_speech(&engine, i) / kShortScale);
        HTS_Engine_refresh(&engine);
        return take;
    }
};

HtsSinger::HtsSinger(const std::filesystem::path& htsvoice) : impl_(std::make_unique<Impl>()) {
    HTS_Engine_initialize(&impl_->engine);
    std::string path = htsvoice.string();
    char* voices[] = {path.data()};
    if (!HTS_Engine_load(&impl_->engine, voices, 1)) {
        HTS_Engine_clear(&impl_->engine);
        throw std::runtime_error("voice: cannot load " + path);
    }
}

HtsSinger::~HtsSinger() { HTS_Engine_clear(&impl_->engine); }

int HtsSinger::sample_rate() const { return static_cast<int>(HTS_Engine_get_sampling_frequency(&impl_->engine)); }

double HtsSinger::frame_seconds() const {
    return static_cast<double>(HTS_Engine_get_fperiod(&impl_->engine)) / sample_rate();
}

Take HtsSinger::sing(const PhrasePlan& plan) {
    std::vector<std::string> labels;
    const double unit = frame_seconds() * kHtsTimeUnits;
    for (std::size_t i = 0; i < plan.phones.size(); ++i)
        labels.push_back(std::to_string(std::llround(plan.boundaries[i] * unit)) + " " +
                         std::to_string(std::llround(plan.boundaries[i + 1] * unit)) + " " + plan.phones[i].context);
    return impl_->run(std::move(labels), &plan);
}

Take HtsSinger::speak(const PhoneLine& line) {
    std::vector<std::string> labels;
    for (const Phone& p : line) labels.push_back(p.context);
    return impl_->run(std::move(labels), nullptr);
}

}  // namespace lullabo::voice
