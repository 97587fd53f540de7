#pragma once

// The "Citation" setting's items in "File": one of "Citation A&fter", "Citation &Before" and
// "&No Citation" is checked, the one appState.citation names.

// Makes the setting the one `command` (CMD_CITATION_*) names, and checks its item alone.
void ChooseCitation(unsigned command);

// Checks the item of appState.citation alone.
void UpdateCitationChecks();
