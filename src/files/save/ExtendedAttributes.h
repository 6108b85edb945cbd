#pragma once
// A replaced file's extended attributes (its ACLs among them) carried over to the new file.

// Copies every attribute of `from` that the user may read onto `to`. One that the user may not
// set, or that the file system does not keep, is skipped: the save goes on without it.
void CopyExtendedAttributes(int from, int to);
