#pragma once
// One tone handed to the sine voices: its identity, its frequency and the
// channel it asks for. The sine-tone player takes these from the selected
// tones (id, frequency in Hz, kind); lists of them are sorted by id.
// A plain value.
struct SineTone
{
    int id = 0;
    float frequency = 0.0f;
    // 1 sounds on the first channel, any other value on the second.
    int kind = 0;

    bool operator==(const SineTone& other) const
    {
        return id == other.id && frequency == other.frequency && kind == other.kind;
    }
};
