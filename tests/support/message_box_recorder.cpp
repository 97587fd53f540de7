/*
 * While a recorder lives, Answer is installed as the message-box hook, and a static pointer lets
 * that plain function reach the recorder. The destructor puts back the hook that was there before
 * and clears the pointer.
 */
#include "tests/support/message_box_recorder.h"

MessageBoxRecorder* MessageBoxRecorder::active_ = nullptr;

MessageBoxRecorder::MessageBoxRecorder(int answer) : answer_(answer)
{
    previous_ = SetMessageBoxTestHook(&MessageBoxRecorder::Answer);
    active_ = this;
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    SetMessageBoxTestHook(previous_);
    active_ = nullptr;
}

int MessageBoxRecorder::Answer(WindowHandle owner, std::u16string_view text, const char16_t* caption, unsigned type)
{
    MessageBoxRecorder* self = active_;
    // A null caption is recorded as defaultCaption true with an empty caption string.
    self->shown_.push_back({owner, std::u16string(text), caption == nullptr,
                            caption != nullptr ? std::u16string(caption) : std::u16string(), type});
    return self->answer_;
}
