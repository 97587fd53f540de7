#pragma once

// Message templates the notes' dialogs and commands share (%1 the reason the store gives).
constexpr const char16_t* NOTES_UNREADABLE = u"The notes cannot be read: %1.";
constexpr const char16_t* NOTE_NOT_DELETED = u"The note could not be deleted: %1.";
