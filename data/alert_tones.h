#pragma once
// The alert sounds "alert1.wav" to "alert9.wav" beside the program: one per alert tone number the
// scanner knows, so that the system editor's Play button lets the user hear which is which before
// choosing one. The scanner's own tones are not published; these are ours, each number its own
// pattern so that no two are mistaken for each other:
//   1  one beep                       6  high-low, twice (a two-tone siren)
//   2  two beeps                      7  one long low tone
//   3  three short high beeps         8  a fast warble between two tones
//   4  a rising sweep                 9  three rising chirps
//   5  a falling sweep
// A pattern is a row of steps; a step sweeps from one pitch to another over its length (the same
// pitch at both ends holds it), pitch 0 is silence. Every file is 16-bit mono at kAlertRate.

#include <array>
#include <span>

namespace alert_tones {

constexpr int kAlertRate = 22050;
constexpr int kAlertCount = 9;

struct Step {
    int from_hz;
    int to_hz;
    int ms;
};

// Each pattern ends in silence, so a sound cut short by the next does not click.
constexpr std::array<Step, 2> kAlert1{{{1000, 1000, 250}, {0, 0, 50}}};
constexpr std::array<Step, 4> kAlert2{{{880, 880, 150}, {0, 0, 100}, {880, 880, 150}, {0, 0, 50}}};
constexpr std::array<Step, 6> kAlert3{
    {{1400, 1400, 80}, {0, 0, 60}, {1400, 1400, 80}, {0, 0, 60}, {1400, 1400, 80}, {0, 0, 50}}};
constexpr std::array<Step, 2> kAlert4{{{500, 1500, 400}, {0, 0, 50}}};
constexpr std::array<Step, 2> kAlert5{{{1500, 500, 400}, {0, 0, 50}}};
constexpr std::array<Step, 5> kAlert6{
    {{960, 960, 150}, {640, 640, 150}, {960, 960, 150}, {640, 640, 150}, {0, 0, 50}}};
constexpr std::array<Step, 2> kAlert7{{{440, 440, 600}, {0, 0, 50}}};
constexpr std::array<Step, 9> kAlert8{{{1200, 1200, 50},
                                        {900, 900, 50},
                                        {1200, 1200, 50},
                                        {900, 900, 50},
                                        {1200, 1200, 50},
                                        {900, 900, 50},
                                        {1200, 1200, 50},
                                        {900, 900, 50},
                                        {0, 0, 50}}};
constexpr std::array<Step, 6> kAlert9{
    {{700, 1400, 90}, {0, 0, 50}, {700, 1400, 90}, {0, 0, 50}, {700, 1400, 90}, {0, 0, 50}}};

// The steps of alert n (1 to 9); empty for any other n.
constexpr std::span<const Step> alert_pattern(int n) {
    switch (n) {
        case 1: return kAlert1;
        case 2: return kAlert2;
        case 3: return kAlert3;
        case 4: return kAlert4;
        case 5: return kAlert5;
        case 6: return kAlert6;
        case 7: return kAlert7;
        case 8: return kAlert8;
        case 9: return kAlert9;
        default: return {};
    }
}

constexpr int step_samples(const Step& s) { return s.ms * kAlertRate / 1000; }

// How many samples alert n's file holds.
constexpr int alert_samples(int n) {
    int total = 0;
    for (const Step& s : alert_pattern(n)) total += step_samples(s);
    return total;
}

}  // namespace alert_tones
