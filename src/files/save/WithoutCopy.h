#pragma once
// Whether an in-place save may go on where no copy of the old content can be kept. Only the user
// may allow it, after being asked (the desktop) or by an option (plochar-cli draw --no-backup).
// Its own header because both the careful save and its in-place writer take it.
enum class WithoutCopy { Refuse, Allow };
