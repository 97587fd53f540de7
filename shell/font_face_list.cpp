/*
 * Builds and frees the font dialog's face list. Nodes come from zeroed blocks of FACE_POOL_BLOCK,
 * are handed out in order and are linked at the tail, and each block is freed through its first
 * node, the one marked by blockStart.
 */
#include <algorithm>
#include <new>

#include "shell/font_dialog.h"

int AddFaceNode(const LogFont* description, const FontFamilyMetrics* metrics, unsigned, intptr_t data)
{
    FontDialogState& state = *reinterpret_cast<FontDialogState*>(data);
    // An empty pool gets a new block; a failed allocation returns 0, which ends the enumeration
    // with the nodes linked so far.
    if (state.poolLeft == 0) {
        FaceNode* block = new (std::nothrow) FaceNode[FACE_POOL_BLOCK]();
        if (block == nullptr) {
            return 0;
        }
        block->blockStart = 1;
        state.poolCursor = block;
        state.poolLeft = FACE_POOL_BLOCK;
    }
    FaceNode* node = state.poolCursor;
    ++state.poolCursor;
    --state.poolLeft;
    std::copy_n(description->faceName, FACE_NAME_CAPACITY - 1, node->faceName);
    node->faceName[FACE_NAME_CAPACITY - 1] = 0;
    node->charset = metrics->charset;
    *state.tail = node;
    state.tail = &node->next;
    return 1;
}

void ResetFaceList(FontDialogState& state)
{
    state.head = nullptr;
    state.tail = &state.head;
    state.poolCursor = nullptr;
    state.poolLeft = 0;
}

void FreeFaceList(FontDialogState& state)
{
    FaceNode* node = state.head;
    while (node != nullptr) {
        // The block's own nodes are about to go: find where the next block starts first.
        FaceNode* nextBlock = node->next;
        while (nextBlock != nullptr && nextBlock->blockStart == 0) {
            nextBlock = nextBlock->next;
        }
        delete[] node;
        node = nextBlock;
    }
    ResetFaceList(state);
}
