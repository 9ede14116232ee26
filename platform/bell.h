// The system beep: the sound theme's bell through libcanberra, or the
// toolkit's own beep where that cannot be played.
#pragma once

class Bell
{
public:
    Bell() = default;
    ~Bell();
    Bell(const Bell &) = delete;
    Bell &operator=(const Bell &) = delete;

    void beep();
    int count() const { return m_beeps; }

private:
    bool play();

    int m_beeps = 0;
    void *m_context = nullptr;
    bool m_tried = false;
};
