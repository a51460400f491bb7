#pragma once
// What a build of the channel index took in: the lines of its kind in the department files,
// and how many of them the index holds (the first ones; fewer only when the index was full).
struct ChannelIndexCount {
    bool frequencies = true;  // "FRQ-" lines; else talkgroups ("TID-")
    int taken = 0;
    int lines = 0;
    bool whole() const { return taken == lines; }
};
