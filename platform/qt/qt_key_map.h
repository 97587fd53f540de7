#pragma once

// Qt's key numbers as the virtual keys of MSG_KEY_DOWN; 0 for a key that has none here.
unsigned VirtualKeyFromQtKey(int qtKey);
