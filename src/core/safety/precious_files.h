#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace sorvanta {

// What a file's own kind says, whatever folder it lies in: a key, a wallet, a password database,
// a document, a mailbox, a game's save, a program's settings, source code or a database is
// someone's, even below a folder named "Cache" or "logs". A missed junk file loses nothing; a
// deleted key loses everything, so the lists lean towards keeping.

// How much of a file is read to judge its content: one small read, enough for every header below.
inline constexpr std::size_t PRECIOUS_HEAD_BYTES = 64;

// Whether the first bytes of a file are those of a private key (PEM, OpenSSH, PuTTY, PGP), a
// wallet (Berkeley DB, Electrum), a KeePass database, an Office or OpenDocument file, a PDF, an
// Outlook store, a mailbox or a saved message, or an SQLite database.
bool head_says_precious(std::string_view head);

// Whether a file's name says it is one of those kinds (id_ed25519, wallet.dat, *.kdbx, *.docx,
// *.pdf, *.mbox, *.sav, settings.json, *.ini, prefs.js, *.c...), without regard to case.
bool name_says_precious(const std::filesystem::path& name);

// Whether a folder's own name says all it holds is someone's: GnuPG's private-keys-v1.d, SSH's and
// GnuPG's folders, saved games, an application's User, Settings or config folder.
bool is_precious_folder(const std::filesystem::path& name);

// Whether a database file is one a program keeps as a cache under a well-known name
// ("iconcache.db", "thumbcache_256.db", "Cache.db"): its SQLite header does not make it precious.
bool is_known_cache_database(const std::filesystem::path& name);

// The whole check on one entry of an inferred target: a folder by its name; a file by its name,
// then by its first bytes (an SQLite file under a known cache name aside). Reads at most
// PRECIOUS_HEAD_BYTES of the file, never through a link.
bool is_precious_entry(const std::filesystem::path& entry, bool folder);

}  // namespace sorvanta
