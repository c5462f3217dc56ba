/*
 * Decides whether a name can sign in, which names count as the same name, and the order of the
 * name list, using ICU on UTF-8 text. Names are converted to UnicodeString, worked on one code
 * point at a time, and converted back to UTF-8. The look-alike key chains four steps in a fixed
 * order: drop invisible characters, NFKC case-fold, collapse blanks, then take the confusable
 * skeleton. When an ICU step fails, that step hands back its input unchanged instead of giving up.
 * The spoof checker is built once and shared by every call.
 */
#include "records/player_names.h"

#include <algorithm>
#include <memory>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include "records/score_log_file.h"
#include "records/text_encoding.h"

namespace quorvel {

namespace {

icu::UnicodeString to_unicode(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
}

std::string to_utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// General categories Cc, Cf, Zl and Zp: a tab is Cc and a zero-width joiner is Cf.
bool is_invisible(UChar32 c) {
    switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
        return true;
    default:
        return false;
    }
}

// Moves by whole code points, so a surrogate pair is never split; an all-blank text ends with from
// == to and gives an empty string.
icu::UnicodeString trimmed(const icu::UnicodeString& text) {
    std::int32_t from = 0;
    std::int32_t to = text.length();
    // u_isUWhiteSpace also covers blanks outside ASCII, such as the no-break and ideographic
    // spaces.
    while (from < to && u_isUWhiteSpace(text.char32At(from)))
        from = text.moveIndex32(from, 1);
    while (to > from) {
        const std::int32_t before = text.moveIndex32(to, -1);
        if (!u_isUWhiteSpace(text.char32At(before))) break;
        to = before;
    }
    return icu::UnicodeString(text, from, to - from);
}

icu::UnicodeString nfkc_casefolded(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folder = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status)) return text;
    icu::UnicodeString folded = folder->normalize(text, status);
    return U_FAILURE(status) ? text : folded;
}

// Without the blanks around it, and each run of blanks inside one space.
icu::UnicodeString blanks_collapsed(const icu::UnicodeString& text) {
    icu::UnicodeString out;
    bool blank_before = false;
    // blank_before is set only after something has been output, so leading blanks are dropped, and
    // trailing ones never get a later character to place. For example, "  Ann   Lee " becomes "Ann
    // Lee".
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (u_isUWhiteSpace(c)) {
            blank_before = !out.isEmpty();
            continue;
        }
        if (blank_before) out.append(u' ');
        blank_before = false;
        out.append(c);
    }
    return out;
}

struct spoof_checker_closer {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// Made once; a checker that is set up may be used from any thread.
const USpoofChecker* spoof_checker() {
    // A function-local static is initialised once even when threads race; if opening fails it
    // holds null, and skeleton then returns its input.
    static const std::unique_ptr<USpoofChecker, spoof_checker_closer> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, spoof_checker_closer> made(uspoof_open(&status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }();
    return checker.get();
}

icu::UnicodeString skeleton(const icu::UnicodeString& text) {
    const USpoofChecker* checker = spoof_checker();
    if (!checker) return text;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString out;
    uspoof_getSkeletonUnicodeString(checker, 0, text, out, &status);
    return U_FAILURE(status) ? text : out;
}

} // namespace

std::string trimmed_name(std::string_view name) {
    return to_utf8(trimmed(to_unicode(name)));
}

bool sign_in_takes_name(std::string_view name) {
    // A tab or other control byte is already refused here, so the ASCII path below only has to
    // look for a byte other than a space.
    if (!name_fits_score_log(name)) return false;
    // Most names are plain ASCII, and a log holds a million of them: they need no Unicode.
    if (!has_high_bytes(name)) return name.find_first_not_of(' ') != std::string_view::npos;
    const icu::UnicodeString text = trimmed(to_unicode(name));
    if (text.isEmpty()) return false;
    // An invisible character anywhere refuses the name, not just at its ends.
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        if (is_invisible(text.char32At(i))) return false;
    return true;
}

std::string look_alike_key(std::string_view name) {
    const icu::UnicodeString text = to_unicode(name);
    icu::UnicodeString visible;
    // Invisible characters go first, so "A", zero-width space, "nn" gets the same key as "Ann".
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        if (!is_invisible(text.char32At(i))) visible.append(text.char32At(i));
    // Compatibility forms can hold blanks (a no-break space becomes a space), so blanks go after them.
    return to_utf8(skeleton(blanks_collapsed(nfkc_casefolded(visible))));
}

std::vector<std::string> sorted_as_people_read(std::vector<std::string> names, const char* locale) {
    // A bogus locale, from a name ICU cannot parse, also falls back to the root order.
    icu::Locale where = locale ? icu::Locale(locale) : icu::Locale::getDefault();
    // The C locale's collation puts every capital before every small letter, as the bytes do.
    if (std::string_view(where.getName()) == "en_US_POSIX" || where.isBogus()) where = icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(where, status));
    // Without a collator the names are sorted by their bytes.
    if (U_FAILURE(status) || !collator) {
        std::sort(names.begin(), names.end());
        return names;
    }
    // Each name is converted once here instead of once per comparison.
    struct keyed {
        icu::UnicodeString text;
        std::string name;
    };
    std::vector<keyed> list;
    list.reserve(names.size());
    for (auto& name : names)
        list.push_back({to_unicode(name), std::move(name)});
    // Names that collate equal keep their input order. A comparison whose status fails counts as
    // not less.
    std::stable_sort(list.begin(), list.end(), [&](const keyed& a, const keyed& b) {
        UErrorCode order_status = U_ZERO_ERROR;
        return collator->compare(a.text, b.text, order_status) == UCOL_LESS;
    });
    // The names were moved out of `names`, so they are written back into the same slots, which are
    // still there.
    for (std::size_t i = 0; i < list.size(); ++i)
        names[i] = std::move(list[i].name);
    return names;
}

} // namespace quorvel
