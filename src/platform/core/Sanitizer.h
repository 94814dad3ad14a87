#pragma once

// Defines VORBELA_ADDRESS_SANITIZER where the address sanitizer is on. One compiler says so by a macro, the
// other by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define VORBELA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORBELA_ADDRESS_SANITIZER 1
#endif
#endif
