#pragma once

#include <cstdint>

#include "platform/fonts.h"
#include "platform/gdi_objects.h"
#include "platform/handles.h"
#include "state/app_state.h"

// The font dialog ("Choose Font"): face, size and letter mapping of the reading font, with a
// preview of the mapping's 27 letters. Run modally from dialog template 105 with a
// FontDialogState* as parameter; OK (result 1) stores the choice in its settings, Cancel (2)
// leaves them.

// The sizes offered, ended by 0.
constexpr int32_t FONT_SIZES[] = {10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 52, 72, 0};

constexpr int PREVIEW_LETTER_COUNT = 27;

// ApplyFontChoice modes: bit 0 stores the choice, bit 1 applies the Hebrew character-set rule.
constexpr int APPLY_PREVIEW = 0;
constexpr int APPLY_STORE = 1;
constexpr int APPLY_HEBREW_RULE = 2;

// One enumerated font family. Nodes come FACE_POOL_BLOCK at a time from zeroed blocks, handed out
// in order, so each block's nodes follow one another in the list.
struct FaceNode {
    FaceNode* next;
    char16_t faceName[FACE_NAME_CAPACITY];
    uint8_t charset;    // HEBREW_CHARSET: the family covers Hebrew
    uint8_t blockStart; // 1 on the first node of a block: the address the block is freed by
};

constexpr int32_t FACE_POOL_BLOCK = 25;

// The state of one open dialog, owned by whoever runs it: zeroed but for `settings`, and kept by
// the procedure as the dialog's own data.
struct FontDialogState {
    FaceNode* head;
    FaceNode** tail;       // where the next node is linked: &head while the list is empty
    FaceNode* poolCursor;  // next free node of the current block
    FontHandle previewFont;
    int32_t poolLeft;
    LogFont description;   // the choice so far: face name and height
    FontSettings* settings; // the record being edited
};

// Runs the dialog over `owner` for `settings`; 1 after OK, 2 after Cancel.
intptr_t RunFontDialog(WindowHandle owner, FontSettings* settings);

// The dialog's procedure; MSG_INIT_DIALOG's parameter is the dialog's FontDialogState.
intptr_t FontDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam);
void InitFontDialog(WindowHandle dialog, FontDialogState& state);
void ApplyFontChoice(WindowHandle dialog, FontDialogState& state, int mode);
// Shows the letters base .. base + 26, last first: on the right-aligned preview they read as
// the alphabet from the right.
void ShowPreviewLetters(WindowHandle dialog, int32_t base);

// The font-family enumeration's procedure: links a node for the family to the list of `data`, a
// FontDialogState*; 0 (stop) when no pool block can be had.
int AddFaceNode(const LogFont* description, const FontFamilyMetrics* metrics, unsigned type, intptr_t data);
// Empties the state's face list without freeing it (see FreeFaceList).
void ResetFaceList(FontDialogState& state);
// Frees the state's face list and empties it.
void FreeFaceList(FontDialogState& state);
