/*
 * The constructor makes a key pair and copies its public half out as raw bytes. Signing then goes
 * from a release to its message text, from there to a raw signature, and ends as lowercase hex
 * stored in the returned release. Each object has its own key, so one signer's signatures fail
 * against another's public key.
 */
#pragma once
// Test helper: a fresh Ed25519 key pair that signs release descriptions the
// way the release process does, so tests can hand out genuine and forged
// offers.
#include "UpdateVerification.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <string>

class TestReleaseSigner
{
public:
    TestReleaseSigner()
    {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
        EVP_PKEY* made = nullptr;
        // Key generation needs the initialised context, and a null context stops the chain before
        // either call.
        if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &made) != 1)
            throw std::runtime_error("no Ed25519 key");
        key.reset(made);
        size_t length = publicKey.size();
        EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &length);
    }

    // The release with its signature filled in.
    UpdateVerification::SignedRelease sign(UpdateVerification::SignedRelease release) const
    {
        // The caller's release stays unchanged, because the parameter is a copy.
        release.signature = signatureOf(UpdateVerification::signedMessage(release));
        return release;
    }

    std::string signatureOf(const std::string& message) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        unsigned char signature[64];
        size_t length = sizeof signature;
        // The digest argument is null because Ed25519 does its own hashing; OpenSSL signs with it
        // only in one call over the whole message.
        if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
            EVP_DigestSign(context.get(), signature, &length, reinterpret_cast<const unsigned char*>(message.data()),
                           message.size()) != 1)
            throw std::runtime_error("signing failed");
        static const char digits[] = "0123456789abcdef";
        std::string hex;
        for (size_t i = 0; i < length; ++i)
        {
            // High half first: byte 0xA7 gives "a7", so 64 signature bytes become 128 digits.
            hex += digits[signature[i] >> 4];
            hex += digits[signature[i] & 15];
        }
        return hex;
    }

    std::string publicKeyHex() const
    {
        static const char digits[] = "0123456789abcdef";
        std::string hex;
        for (unsigned char b : publicKey)
        {
            hex += digits[b >> 4];
            hex += digits[b & 15];
        }
        return hex;
    }

    UpdateVerification::PublicKey publicKey{};

private:
    struct KeyFree
    {
        void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
    };
    // Sole owner of the private key, which makes the signer non-copyable.
    std::unique_ptr<EVP_PKEY, KeyFree> key;
};
