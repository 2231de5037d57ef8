#pragma once

#include "Models/Vault/PendingCredential.h"
#include "Views/Kit/BannerChrome.h"

class PasswordVault;

// Offers to save a login captured in a page: Skip drops it, Save stores it in the vault, or says
// under the site that it could not. It shows the domain and the user name; it keeps no copy of
// the password.
class CredentialBanner : public BannerChrome {
public:
    CredentialBanner(const PendingCredential& pending, const Gdk::RGBA& tint, PasswordVault& vault);
};
