#!/bin/sh
# Writes files made by real programs (ssh-keygen, openssl, gpg, python3's zipfile, sqlite3,
# mailbox and dbm modules) into <dir>/precious and look-alikes of junk into <dir>/junk, for the
# content check's table. A program that is missing leaves its samples out; the test names them.
set -eu
dir=$1
rm -rf "$dir"
mkdir -p "$dir/precious" "$dir/junk" "$dir/work"
p=$dir/precious
j=$dir/junk
if command -v ssh-keygen >/dev/null; then
  ssh-keygen -q -t ed25519 -N '' -C test -f "$dir/work/ed" && cp "$dir/work/ed" "$p/openssh-ed25519"
  ssh-keygen -q -t rsa -b 1024 -m PEM -N '' -C test -f "$dir/work/rsa" && cp "$dir/work/rsa" "$p/pem-rsa"
fi
if command -v openssl >/dev/null; then
  openssl genpkey -algorithm ed25519 -out "$p/pkcs8-key" 2>/dev/null
  openssl genpkey -algorithm ed25519 -aes-128-cbc -pass pass:x -out "$p/pkcs8-encrypted" 2>/dev/null
fi
if command -v gpg >/dev/null; then
  export GNUPGHOME="$dir/work/gnupg"
  mkdir -p "$GNUPGHOME" && chmod 700 "$GNUPGHOME"
  gpg --batch --quiet --passphrase '' --quick-gen-key 'Test <t@example.org>' ed25519 sign never 2>/dev/null
  gpg --batch --quiet --armor --pinentry-mode loopback --passphrase '' --export-secret-keys > "$p/pgp-armored"
  cp "$(find "$GNUPGHOME/private-keys-v1.d" -type f | head -n 1)" "$p/gnupg-keygrip"
  gpgconf --kill all 2>/dev/null || true
fi
python3 - "$p" "$j" <<'PY'
import json, mailbox, sqlite3, sys, zipfile
p, j = sys.argv[1], sys.argv[2]
# Office Open XML and OpenDocument as their writers lay them out.
with zipfile.ZipFile(p + "/office-doc", "w") as z:
    z.writestr("[Content_Types].xml", "<Types/>")
    z.writestr("word/document.xml", "<w:document/>")
with zipfile.ZipFile(p + "/opendocument", "w") as z:
    z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.text")
    z.writestr("content.xml", "<office:document-content/>")
with zipfile.ZipFile(j + "/plain-zip", "w") as z:
    z.writestr("readme.txt", "hello")
con = sqlite3.connect(p + "/sqlite-db"); con.execute("create table t(x)"); con.commit(); con.close()
con = sqlite3.connect(j + "/iconcache.db"); con.execute("create table t(x)"); con.commit(); con.close()
box = mailbox.mbox(p + "/mailbox"); box.add("From: a@example.org\nSubject: hi\n\nbody\n"); box.close()
# A PDF header as every writer starts one; an Electrum wallet as it writes it, unencrypted
# (sorted keys) and encrypted (base64 of its "BIE1" envelope).
open(p + "/pdf", "wb").write(b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n")
open(p + "/electrum-plain", "w").write(json.dumps({"addr_history": {}, "seed_version": 18, "wallet_type": "standard"}, indent=4, sort_keys=True))
open(p + "/electrum-encrypted", "w").write("QklFMQOvmH3Z+3qSmL0zgk8Azcz2")
# A KeePass 2 file's signatures, Outlook's store and a Berkeley DB btree's meta page (as
# Bitcoin Core's wallet.dat begins), byte for byte from their formats.
open(p + "/keepass", "wb").write(bytes.fromhex("03d9a29a67fb4bb5") + b"\x01\x00\x04\x00" + bytes(52))
open(p + "/outlook-store", "wb").write(b"!BDN" + bytes(60))
open(p + "/berkeley-btree", "wb").write(bytes(12) + bytes.fromhex("62310500") + bytes.fromhex("09000000") + bytes(44))
open(p + "/putty-key", "w").write("PuTTY-User-Key-File-3: ssh-ed25519\nEncryption: none\n")
# Junk of the kinds caches and logs write.
open(j + "/chromium-index", "wb").write(bytes.fromhex("c3ca03c1") + bytes(60))
open(j + "/chromium-data", "wb").write(bytes.fromhex("c3ca04c1") + b"\x02\x00\x02\x00" + bytes(56))
open(j + "/simple-entry", "wb").write(bytes.fromhex("305c72a71b6dfbfc") + bytes(56))
open(j + "/log-text", "w").write("2025-01-01 12:00:00 INFO started; private key path set\n")
open(j + "/json-cache", "w").write(json.dumps({"etag": "abc", "expires": 0}))
open(j + "/empty", "w").close()
PY
if command -v gzip >/dev/null; then
  printf 'rotated log\n' | gzip > "$j/gzip-log"
fi
rm -rf "$dir/work"
