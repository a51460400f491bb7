#pragma once
// The desktop's secret store through QtKeychain, with the session's memory in front of it and
// as its fallback where the desktop has none; the program installs it at start-up
// (set_credential_store).

class CredentialStore;

CredentialStore& keychain_credential_store();
