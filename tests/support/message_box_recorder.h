#pragma once

#include <string>
#include <vector>

#include "platform/message_box.h"

// Answers every message box shown while it lives and remembers what was asked.
class MessageBoxRecorder {
public:
    struct Shown {
        WindowHandle owner;
        std::u16string text;
        // True when the caller passed no caption; caption is then left empty.
        bool defaultCaption;
        std::u16string caption;
        unsigned type;
    };

    explicit MessageBoxRecorder(int answer = IDOK);
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<Shown>& shown() const { return shown_; }
    void setAnswer(int answer) { answer_ = answer; }

private:
    static int Answer(WindowHandle owner, std::u16string_view text, const char16_t* caption, unsigned type);

    static MessageBoxRecorder* active_;
    std::vector<Shown> shown_;
    int answer_;
    // The hook found at construction, put back by the destructor.
    MessageBoxHandler previous_;
};
