/*
 * Hands out the installed store or, without one, a fallback that keeps its values in a hash.
 */
#include "platform/credential_store.h"

std::optional<QString> MemoryCredentialStore::read(const QString& key) {
    auto it = values_.constFind(key);
    if (it == values_.constEnd()) return std::nullopt;
    return *it;
}

bool MemoryCredentialStore::write(const QString& key, const QString& value) {
    values_.insert(key, value);
    return true;
}

// Also true for a key that was not there.
bool MemoryCredentialStore::remove(const QString& key) {
    values_.remove(key);
    return true;
}

namespace {

CredentialStore* installed = nullptr;

}  // namespace

// The fallback is built on first use and lives until exit; nothing moves between it and an
// installed store.
CredentialStore& credential_store() {
    if (installed) return *installed;
    // Until the program installs the desktop's secret store, secrets last for the session.
    static MemoryCredentialStore session;
    return session;
}

void set_credential_store(CredentialStore* s) {
    installed = s;
}
