/*
 * Runs the font dialog. On start it enumerates the font families into the state's face list, fills
 * the face and size lists from that list and the settings, and checks the radio button of the
 * current letter mapping. Each change of face, size or mapping goes through ApplyFontChoice in
 * preview mode, which reads both lists into the state's LogFont and replaces the preview font. OK
 * runs it in store mode, which writes face, size and mapping into the settings. The
 * FontDialogState reached through DialogState carries the face list and preview font between
 * messages, and both are freed when the dialog ends or is destroyed.
 */
#include "shell/font_dialog.h"

#include <cstdio>

#include "platform/dialog.h"
#include "platform/device_context.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/prepare_dialog.h"

namespace {

// Room for a size's decimal text and its terminator, both in SizeText's char buffer and in the
// char16_t buffers it fills.
constexpr int SIZE_TEXT_CAPACITY = 16;
// The first entry of FONT_SIZES; a current size from 1 up to one below it gets its own entry in
// front of them.
constexpr int32_t SMALLEST_LISTED_SIZE = 10;
constexpr int MARGIN = 7;
constexpr int MAPPING_HEIGHT = 10;
constexpr int MAPPING_61_TOP = 7;
constexpr int MAPPING_224_TOP = 24;
constexpr int MAPPING_5D0_TOP = 41;
constexpr int SIZE_LIST_TOP = 59;
constexpr int DECIMAL_BASE = 10;

// Decimal text of a size, as the size list holds it.
void SizeText(int32_t size, char16_t* text)
{
    char digits[SIZE_TEXT_CAPACITY];
    // snprintf writes ASCII digits, which are widened one by one into `text`, so 12 becomes u"12";
    // `text` needs room for as many characters plus the terminator.
    std::snprintf(digits, sizeof digits, "%d", static_cast<int>(size));
    int i = 0;
    for (; digits[i] != 0; ++i) {
        text[i] = static_cast<char16_t>(digits[i]);
    }
    text[i] = 0;
}

// The radio button of a mapping base; for any other base it returns 0, and then InitFontDialog
// checks no button.
int MappingButtonOf(int32_t base)
{
    switch (base) {
    case FONT_ASCII_BASE_LATIN: return MAPPING_61_ID;
    case FONT_ASCII_BASE_8BIT: return MAPPING_224_ID;
    case FONT_ASCII_BASE_UNICODE: return MAPPING_5D0_ID;
    default: return 0;
    }
}

bool IsChecked(WindowHandle dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// Lists the faces in enumeration order, then selects the one the settings name.
void FillFaceList(WindowHandle dialog, const FontDialogState& state, const FontSettings* settings)
{
    ListBoxResetContent(dialog, FACE_LIST_ID);
    for (const FaceNode* node = state.head; node != nullptr; node = node->next) {
        ListBoxAddString(dialog, FACE_LIST_ID, node->faceName);
    }
    ListBoxSelectString(dialog, FACE_LIST_ID, settings->faceName);
}

void FillSizeList(WindowHandle dialog, const FontSettings* settings)
{
    char16_t text[SIZE_TEXT_CAPACITY];
    ListBoxResetContent(dialog, SIZE_LIST_ID);
    // A size below the fixed list is added first so that it can be selected: a size of 8 lists
    // "8", "10", "11" and so on.
    if (settings->fontSize >= 1 && settings->fontSize < SMALLEST_LISTED_SIZE) {
        SizeText(settings->fontSize, text);
        ListBoxAddString(dialog, SIZE_LIST_ID, text);
    }
    // FONT_SIZES ends with 0, which stops the loop.
    for (int i = 0; FONT_SIZES[i] != 0; ++i) {
        SizeText(FONT_SIZES[i], text);
        ListBoxAddString(dialog, SIZE_LIST_ID, text);
    }
    // A size of 0 leaves the list without a selection.
    if (settings->fontSize != 0) {
        SizeText(settings->fontSize, text);
        ListBoxSelectString(dialog, SIZE_LIST_ID, text);
    }
}

void MoveItem(WindowHandle dialog, int id, int x, int y, int width, int height)
{
    WindowHandle item = GetDlgItem(dialog, id);
    if (item != nullptr) {
        MoveWindow(item, x, y, width, height, true);
    }
}

// The face list takes the left two thirds of the upper two thirds; the mapping buttons and the
// size list under them the right third; the preview the lower third across.
void LayOutFontDialog(WindowHandle dialog, int width, int height)
{
    // Integer thirds of the area inside the margins: width 240 and height 300 give across 150,
    // down 190 and column 76, so the face list is 143 by 183 at (7, 7) and the preview is 226 by
    // 96 at (7, 190).
    int across = 2 * (width - 2 * MARGIN) / 3;
    int down = 2 * (height - 2 * MARGIN) / 3;
    int column = width - 2 * MARGIN - across;
    MoveItem(dialog, FACE_LIST_ID, MARGIN, MARGIN, across - MARGIN, down - MARGIN);
    // The size list runs from SIZE_LIST_TOP down to `down`, where the preview starts.
    MoveItem(dialog, SIZE_LIST_ID, across + MARGIN, SIZE_LIST_TOP, column, down - SIZE_LIST_TOP);
    MoveItem(dialog, PREVIEW_ID, MARGIN, down, width - 2 * MARGIN, height - 2 * MARGIN - down);
    MoveItem(dialog, MAPPING_61_ID, across + MARGIN, MAPPING_61_TOP, column, MAPPING_HEIGHT);
    MoveItem(dialog, MAPPING_224_ID, across + MARGIN, MAPPING_224_TOP, column, MAPPING_HEIGHT);
    MoveItem(dialog, MAPPING_5D0_ID, across + MARGIN, MAPPING_5D0_TOP, column, MAPPING_HEIGHT);
}

void ShowMapping(WindowHandle dialog, FontDialogState& state, int32_t base)
{
    // The letters change first, then the preview font is built again, without the Hebrew rule.
    ShowPreviewLetters(dialog, base);
    ApplyFontChoice(dialog, state, APPLY_PREVIEW);
}

// Frees the face list before the dialog ends; the preview font is left to the caller.
void EndFontDialog(WindowHandle dialog, FontDialogState& state, int result)
{
    FreeFaceList(state);
    EndDialog(dialog, result);
}

void DeletePreviewFont(FontDialogState& state)
{
    if (state.previewFont != nullptr) {
        DeleteObject(state.previewFont);
        // Nulled so that the later call from MSG_DESTROY, after OK or Cancel, does nothing.
        state.previewFont = nullptr;
    }
}

intptr_t HandleCommand(WindowHandle dialog, FontDialogState& state, int command)
{
    switch (command) {
    case IDOK_COMMAND:
        // Store mode deletes the preview font itself before it writes the settings, so OK needs no
        // DeletePreviewFont.
        ApplyFontChoice(dialog, state, APPLY_STORE);
        EndFontDialog(dialog, state, IDOK_COMMAND);
        return 1;
    case IDCANCEL_COMMAND:
        DeletePreviewFont(state);
        EndFontDialog(dialog, state, IDCANCEL_COMMAND);
        return 1;
    case FACE_LIST_ID:
    // Any notice from either list rebuilds the preview and applies the Hebrew rule.
    case SIZE_LIST_ID: ApplyFontChoice(dialog, state, APPLY_HEBREW_RULE); return 0;
    case MAPPING_61_ID: ShowMapping(dialog, state, FONT_ASCII_BASE_LATIN); return 0;
    case MAPPING_224_ID: ShowMapping(dialog, state, FONT_ASCII_BASE_8BIT); return 0;
    case MAPPING_5D0_ID: ShowMapping(dialog, state, FONT_ASCII_BASE_UNICODE); return 0;
    default: return 0;
    }
}

const FaceNode* FindFace(const FontDialogState& state, const char16_t* faceName)
{
    for (const FaceNode* node = state.head; node != nullptr; node = node->next) {
        int i = 0;
        // Walks while both names agree and `faceName` has not ended. A match needs the node's name
        // to end at the same index: "Arial" stops at 5 against "Arial Black", whose space is not
        // 0, so that node is passed over.
        while (i < FACE_NAME_CAPACITY && node->faceName[i] == faceName[i] && faceName[i] != 0) {
            ++i;
        }
        if (i < FACE_NAME_CAPACITY && node->faceName[i] == faceName[i]) {
            return node;
        }
    }
    return nullptr;
}

} // namespace

void ShowPreviewLetters(WindowHandle dialog, int32_t base)
{
    char16_t letters[PREVIEW_LETTER_COUNT + 1];
    for (int i = 0; i < PREVIEW_LETTER_COUNT; ++i) {
        // Letter base + i goes to index 26 - i, so the string starts with base + 26 and ends with
        // base.
        letters[PREVIEW_LETTER_COUNT - 1 - i] = static_cast<char16_t>(base + i);
    }
    letters[PREVIEW_LETTER_COUNT] = 0;
    SetDlgItemText(dialog, PREVIEW_ID, letters);
}

void InitFontDialog(WindowHandle dialog, FontDialogState& state)
{
    // A dialog without an owner measures on its own surface.
    WindowHandle parent = GetParent(dialog);
    WindowHandle surface = parent != nullptr ? parent : dialog;
    DeviceContextHandle dc = GetDC(surface);
    PrepareDialog(dialog, PREPARE_DIALOG_FLAGS);
    ResetFaceList(state);
    FontSettings* settings = state.settings;
    // A base of 0 is taken as the Unicode mapping and written back into the settings.
    if (settings->fontAsciiBase == 0) {
        settings->fontAsciiBase = FONT_ASCII_BASE_UNICODE;
    }
    ShowPreviewLetters(dialog, settings->fontAsciiBase);
    int mapping = MappingButtonOf(settings->fontAsciiBase);
    if (mapping != 0) {
        CheckRadioButton(dialog, MAPPING_61_ID, MAPPING_5D0_ID, mapping);
    }
    // ResetFaceList has just emptied the list, so the families are enumerated here, reaching
    // `state` through the callback's data.
    if (state.head == nullptr) {
        EnumFontFamilies(dc, AddFaceNode, reinterpret_cast<intptr_t>(&state));
    }
    // The DC is needed only for the enumeration.
    ReleaseDC(surface, dc);
    FillFaceList(dialog, state, settings);
    FillSizeList(dialog, settings);
    SetFocus(GetDlgItem(dialog, FACE_LIST_ID));
}

void ApplyFontChoice(WindowHandle dialog, FontDialogState& state, int mode)
{
    ListBoxGetSelectedText(dialog, FACE_LIST_ID, state.description.faceName, FACE_NAME_CAPACITY);
    char16_t sizeText[SIZE_TEXT_CAPACITY];
    // Without a selected size, the height from the last call stays. The digits are read back as
    // SizeText wrote them: "12" gives 1 * 10 + 2 = 12.
    if (ListBoxGetSelectedText(dialog, SIZE_LIST_ID, sizeText, SIZE_TEXT_CAPACITY) != LB_ERR) {
        int32_t height = 0;
        for (int i = 0; sizeText[i] != 0; ++i) {
            height = height * DECIMAL_BASE + (sizeText[i] - u'0');
        }
        state.description.height = height;
    }
    // The last preview font is deleted in every mode, store mode included.
    DeletePreviewFont(state);
    if ((mode & APPLY_HEBREW_RULE) != 0 && state.description.faceName[0] != 0) {
        const FaceNode* face = FindFace(state, state.description.faceName);
        // A Hebrew face with another mapping checked moves the choice to the Unicode mapping.
        if (face != nullptr && face->charset == HEBREW_CHARSET && !IsChecked(dialog, MAPPING_5D0_ID)) {
            CheckRadioButton(dialog, MAPPING_61_ID, MAPPING_5D0_ID, MAPPING_5D0_ID);
            if ((mode & APPLY_STORE) == 0) {
                ShowPreviewLetters(dialog, FONT_ASCII_BASE_UNICODE);
            }
        }
    }
    if ((mode & APPLY_STORE) == 0) {
        state.previewFont = CreateFontIndirect(&state.description);
        SetItemFont(GetDlgItem(dialog, PREVIEW_ID), state.previewFont, true);
        return;
    }
    FontSettings* settings = state.settings;
    // A height of 0 leaves the stored size as it is.
    if (state.description.height != 0) {
        settings->fontSize = state.description.height;
    }
    // The first checked button in this order wins; with no button checked, the stored base stays.
    if (IsChecked(dialog, MAPPING_224_ID)) {
        settings->fontAsciiBase = FONT_ASCII_BASE_8BIT;
    } else if (IsChecked(dialog, MAPPING_61_ID)) {
        settings->fontAsciiBase = FONT_ASCII_BASE_LATIN;
    } else if (IsChecked(dialog, MAPPING_5D0_ID)) {
        settings->fontAsciiBase = FONT_ASCII_BASE_UNICODE;
    }
    // An empty face name leaves the stored one; otherwise the whole buffer is copied and its last
    // character is forced to 0.
    if (state.description.faceName[0] != 0) {
        for (int i = 0; i < FACE_NAME_CAPACITY; ++i) {
            settings->faceName[i] = state.description.faceName[i];
        }
        settings->faceName[FACE_NAME_CAPACITY - 1] = 0;
    }
}

intptr_t RunFontDialog(WindowHandle owner, FontSettings* settings)
{
    // The state stays on this frame while DialogBoxParam runs the dialog, and it reaches the
    // procedure as its parameter.
    FontDialogState state{};
    state.settings = settings;
    return DialogBoxParam(appState.instance, FONT_DIALOG_ID, owner, FontDialogProc, reinterpret_cast<intptr_t>(&state));
}

intptr_t FontDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // Messages for which DialogState gives no record return 0 untouched.
    auto* record = DialogState<FontDialogState>(dialog, message, lParam);
    if (record == nullptr) {
        return 0;
    }
    FontDialogState& state = *record;
    switch (message) {
    case MSG_INIT_DIALOG: InitFontDialog(dialog, state); return 0;
    case MSG_SIZE:
        LayOutFontDialog(dialog, UnpackSize(lParam).width, UnpackSize(lParam).height);
        return 0;
    case MSG_COMMAND: return HandleCommand(dialog, state, CommandId(wParam));
    case MSG_DESTROY:
        // A loop ended from outside (the reader closing) skips OK and Cancel: free here too.
        DeletePreviewFont(state);
        FreeFaceList(state);
        return 1;
    default: return 0;
    }
}
