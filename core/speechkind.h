// How a spoken text is to be said, apart from who says it: the speaker gives
// each text a kind, the speech queue times the texts by it.
#pragma once

// Echo: the word so far, which a newer echo replaces while it waits.
// Event: the answer to what the player did, said once. Notice: news the
// player did not ask for (the time), said again when a key cuts it off.
// Urgent: must be heard before a dialog opens.
enum class SpeechKind { Echo, Event, Notice, Urgent };
