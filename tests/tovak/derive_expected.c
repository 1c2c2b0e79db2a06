/* Derives the expected texts of the tovak display tests straight from the
 * written rules of each representation, with the C library only (printf with
 * the display's own format strings, strftime, iconv). It is not part of the
 * build and shares no code with the display or the formatters:
 *
 *     gcc -O0 -fno-builtin -o derive_expected derive_expected.c -lm
 *     ./derive_expected texts             # the texts the unit tests quote
 *     ./derive_expected 4k7 > golden/parallel_resistors.out
 *     ./derive_expected x31 > golden/variable_and_shift.out
 *
 * The golden outputs are the pane lines of the default options word 0x35F7F70
 * (every format but Unix time, Forced float, Auto off) with BinWide 64, printed
 * in UTF-8 as tovak-cli prints them. */
#define _GNU_SOURCE
#include <iconv.h>
#include <locale.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* ---- the formatter rules -------------------------------------------------- */

static const char METRIC[] = "yzafpnum kMGTPEZY";
/* Indexed by the number of divisions by 1024. The blank at index 0 is a placeholder, as computing
   prints a suffix only from index 1 on. */
static const char SIZES[] = " KMGTPEZY";
/* Multiplying by this rounded value is not the same as dividing by 1000 in long double. The last
   bits can differ, so the scaling loops must keep the multiplication to give the same digits. */
static const long double THOUSANDTH = (double)0.001; /* the double, widened */

/* Index 8 is the blank in METRIC, and each factor of 1000 moves it by one place. 4700 becomes 4.7
   at index 9, printed "4.7k"; 0.047 becomes 47 at index 7, printed "47m". The loops may step one
   place past either end, to 17 or -1, which selects the exponent form of the unscaled x. */
static void engineering(char* out, long double x) {
    long double c = fabsl(x);
    int i = 8;
    if (c > 0) {
        while (c >= 1000 && i <= 16) {
            i++;
            c = c * THOUSANDTH;
        }
        while (c < 1 && i >= 0) {
            i--;
            c = c * 1000;
        }
    }
    /* The scaling ran on the magnitude, so the sign has to come back before c is printed. */
    if (x < 0) c = -c;
    if (i == 8)
        sprintf(out, "%.4Lg", x);
    else if (i >= 0 && i <= 16)
        sprintf(out, "%.4Lg%c", c, METRIC[i]);
    else
        sprintf(out, "%.2Le", x);
}

/* The same scaling as engineering, but with the power written out and no table to run off. 4700
   gives "4.7e3" and 0.047 gives "47e-3"; with n at 0 the number is printed without an exponent. */
static void exponent(char* out, long double x) {
    long double c = fabsl(x);
    int n = 0;
    if (c > 0) {
        while (c >= 1000) {
            n++;
            c = c * THOUSANDTH;
        }
        while (c < 1) {
            n--;
            c = c * 1000;
        }
    }
    if (x < 0) c = -c;
    if (n == 0)
        sprintf(out, "%.4Lg", x);
    else
        sprintf(out, "%.4Lge%i", c, 3 * n);
}

/* Scales only upward, so values below 1024, fractions included, are printed plainly. 90061.5 /
   1024 is about 87.95 after one step, which gives "87.95KB". Beyond the eighth step there is no
   letter left and x itself is printed. */
static void computing(char* out, long double x) {
    long double c = fabsl(x);
    int i = 0;
    if (c > 0)
        while (c >= 1024) {
            i++;
            c = c / 1024;
        }
    if (x < 0) c = -c;
    if (i >= 1 && i <= 8)
        sprintf(out, "%.4Lg%cB", c, SIZES[i]);
    else
        sprintf(out, "%.4Lg", x);
}

/* Splits seconds greedily from the largest unit down, with 31557600 being 365.25 days. 90061 is
   86400 + 3600 + 60 + 1 and gives "1:d 1:h 1:m 1:s " with the closing blank. A negative value is
   read as its unsigned 64-bit pattern, so it gives a huge span and no minus sign. */
static void timespan(char* out, int64_t v) {
    static const uint64_t unit[6] = {189345600000ull, 31557600, 86400, 3600, 60, 1};
    static const char* fmt[6] = {"%d:c ", "%d:y ", "%d:d ", "%d:h ", "%d:m ", "%d:s "};
    uint64_t u = (uint64_t)v, q[6];
    int first = -1, last = -1;
    for (int k = 0; k < 6; k++) {
        q[k] = u / unit[k];
        u %= unit[k];
        if (q[k]) {
            if (first < 0) first = k;
            last = k;
        }
    }
    out[0] = 0;
    if (first < 0) {
        strcpy(out, "0s");
        return;
    }
    /* Zero units are left out at both ends but kept in between: 86401 gives "1:d 0:h 0:m 1:s ". */
    for (int k = first; k <= last; k++) sprintf(out + strlen(out), fmt[k], (int)q[k]);
}

/* Takes radians; the units are one degree, one minute and one second of arc. Each quotient is cut,
   not rounded: 1 gives 57, 17 and 44, although the seconds are nearly 44.8. For a negative x the
   cast and fmod both keep the sign, so each non-zero part carries its own minus. */
static void degrees(char* out, long double x) {
    static const long double unit[3] = {0.017453292519943295, 0.0002908882086657216,
                                        4.84813681109536e-06};
    static const char mark[3] = {'`', '\'', '"'};
    int q[3], first = -1, last = -1;
    for (int k = 0; k < 3; k++) {
        q[k] = (int)(x / unit[k]);
        /* The remainder is taken in double, which drops the extra bits of x before the next
           smaller unit is divided out. */
        x = fmod((double)x, (double)unit[k]);
        if (q[k]) {
            if (first < 0) first = k;
            last = k;
        }
    }
    out[0] = 0;
    if (first < 0) {
        strcpy(out, "0\"");
        return;
    }
    for (int k = first; k <= last; k++) sprintf(out + strlen(out), "%d%c", q[k], mark[k]);
}

/* width is a minimum: 5 gives "00000101" at width 8 but still "101" at width 2. The search for the
   highest set bit stops above bit 0, so s stays 1 for zero and one digit is always written. */
static void binary(char* out, int width, int64_t v) {
    uint64_t u = (uint64_t)v;
    int s = 1;
    for (int b = 63; b > 0; b--)
        if (u >> b & 1) {
            s = b + 1;
            break;
        }
    int n = width > s ? width : s;
    int k = 0;
    /* A width above 64 asks for bits the value does not have. The test of b comes first because
       shifting a 64-bit value by 64 or more is undefined. */
    for (int b = n - 1; b >= 0; b--) out[k++] = b < 64 && (u >> b & 1) ? '1' : '0';
    out[k] = 0;
}

/* Control characters show a name and an escape. Codes 7 to 13 index letters by c - 7, so 10 gives
   "LF '\n'"; 27 has its own escape, and the others use three octal digits, as in "US '\037'" for
   31. Codes 92 and 255 get an escape in front of the character itself. */
static void chartext(char* out, unsigned char c) {
    static const char* names[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                    "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                    "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    static const char* letters = "abtnvfr";
    if (c < 32) {
        char esc[8];
        if (c >= 7 && c <= 13)
            sprintf(esc, "\\%c", letters[c - 7]);
        else if (c == 27)
            strcpy(esc, "\\e");
        else
            sprintf(esc, "\\%03o", c);
        sprintf(out, "%s '%s'", names[c], esc);
    } else if (c == 92)
        sprintf(out, "'\\' '%c'", c);
    else if (c == 255)
        sprintf(out, "'\\f' '%c'", c);
    else
        sprintf(out, "'%c'", c);
}

/* One UTF-16 unit into CP437, '?' when the page lacks it. */
static void widechar(char* out, uint16_t w) {
    /* Starts out empty, so a zero unit skips the conversion and prints as ''W. */
    char oem[4] = "";
    if (w) {
        iconv_t cd = iconv_open("CP437", "UTF-16LE");
        /* The low byte goes first because the converter is opened for UTF-16LE. */
        unsigned char in[2] = {w & 0xFF, w >> 8};
        char *ip = (char*)in, *op = oem;
        /* Three of the four bytes of oem are offered, which keeps room for the terminator. */
        size_t il = 2, ol = 3;
        if (iconv(cd, &ip, &il, &op, &ol) == (size_t)-1)
            strcpy(oem, "?");
        else
            *op = 0;
        iconv_close(cd);
    }
    sprintf(out, "'%s'W", oem);
}

static void fraction(double a, double tol, int32_t* p, int32_t* q) {
#define DIFF(i, m) ((long double)a - (double)((long double)(i) / (long double)(m)))
    *p = *q = 0;
    /* Leaves 0/0, the sign for "no fraction", when a is below the tolerance. The negated
       comparison also catches a NaN, which would otherwise never end the loops below. */
    if (!(a >= tol)) return;
    /* Callers pass a below 1. For each numerator the loop finds the first denominator whose
       quotient does not exceed a; that quotient and the one just above a are the two candidates to
       test. For 0.9999 the loop stops at 2, 1/2 is too far off, but 1/1 is within 0.001 and is
       taken. */
    int64_t d = 2;
    while (!(DIFF(1, d) >= 0)) d++;
    if (DIFF(1, d) < tol) {
        *p = 1;
        *q = (int32_t)d;
        return;
    }
    if (-tol < DIFF(1, d - 1)) {
        *p = 1;
        *q = (int32_t)(d - 1);
        return;
    }
    for (int64_t i = 2; i <= 20001; i++) {
        /* Since 1/(d-1) lies above a, so does i/((d-1)*i), and the search can start one further.
           For 0.75, d is 2: numerator 2 starts at 3 and finds nothing, numerator 3 starts at 4 and
           hits 3/4. */
        int64_t m = (d - 1) * i + 1;
        while (!(DIFF(i, m) >= 0)) m++;
        if (DIFF(i, m) < tol) {
            *p = (int32_t)i;
            *q = (int32_t)m;
            return;
        }
        if (-tol < DIFF(i, m - 1)) {
            *p = (int32_t)i;
            *q = (int32_t)(m - 1);
            return;
        }
    }
#undef DIFF
}

/* The F line's text; returns 0 when the line is left out. */
static int fraction_text(char* out, long double r) {
    /* Works on the magnitude; the format puts the sign back on both parts, so -2.5 reads "-2-1/2".
       A whole number leaves no remainder to express, so 3 has no line. */
    double x = fabsl(r), w = floor(x);
    int32_t n, d;
    fraction(w > 0 ? x - w : x, 0.001, &n, &d);
    if (!d) return 0;
    if (w > 0)
        sprintf(out, r > 0 ? "%.0f+%d/%d" : "-%.0f-%d/%d", w, n, d);
    else
        sprintf(out, r > 0 ? "%d/%d" : "-%d/%d", n, d);
    return 1;
}

static void inch_text(char* out, long double r) {
    /* Converts metres to inches: 0.0381 becomes 1.5 and gives "1+1/2". Other than fraction_text,
       this always writes something: the whole inches alone, or "0" when there is nothing to show. */
    double x = (double)(fabsl(r) * 39.370078740157481916L), w = floor(x);
    int32_t n, d;
    fraction(w > 0 ? x - w : x, 0.001, &n, &d);
    if (w > 0) {
        if (n && d)
            sprintf(out, r > 0 ? "%.0f+%d/%d" : "-%.0f-%d/%d", w, n, d);
        else
            sprintf(out, "%.0f", w);
    } else if (d)
        sprintf(out, r > 0 ? "%d/%d" : "-%d/%d", n, d);
    else
        strcpy(out, "0"); /* below one inch without a fraction */
}

static void unixtime(char* out, int64_t v) {
    /* Only the low 32 bits count, read without a sign. 0x100000000 + 86400 therefore gives the
       same date as 86400, and -1 lands at the top of the range, not before 1970. */
    time_t t = (uint32_t)v;
    struct tm tm;
    gmtime_r(&t, &tm);
    strftime(out, 81, "%a, %b %d %H:%M:%S %Y", &tm);
}

/* ---- the pane's lines ----------------------------------------------------- */

static void put(const char* line) {
    /* the engine's bytes are Windows-1252; the terminal takes UTF-8 */
    iconv_t cd = iconv_open("UTF-8", "CP1252");
    char buf[1024], *ip = (char*)line, *op = buf;
    /* One Windows-1252 byte can take up to three in UTF-8, hence a buffer larger than the lines it
       receives. The last byte is held back for the terminator. */
    size_t il = strlen(line), ol = sizeof buf - 1;
    iconv(cd, &ip, &il, &op, &ol);
    *op = 0;
    iconv_close(cd);
    printf("%s\n", buf);
}

/* Every line of the default options word for a result r with integer out-value
 * i and an empty result text. */
static void catalogue(long double r, int64_t i) {
    /* The order of the calls is the order of lines in the golden files. In "%65.64s" the precision
       cuts a text at 64 characters and the width aligns it to the right. */
    char line[512], text[256], format[32];
    sprintf(line, "%65.16Lg f", r);
    put(line);
    engineering(text, r);
    sprintf(line, "%65.64s S", text);
    put(line);
    exponent(text, r);
    sprintf(line, "%65.64s n", text);
    put(line);
    computing(text, r);
    sprintf(line, "%65.64s c", text);
    put(line);
    /* glibc reads L before an integer conversion as long long, so the display's own format strings
       work unchanged with the casts. */
    sprintf(line, "%65Ld i", (long long)i);
    put(line);
    sprintf(line, "%65Lu u", (unsigned long long)i);
    put(line);
    if (fraction_text(text, r)) {
        sprintf(line, "%65.64s F", text);
        put(line);
    }
    inch_text(text, r);
    sprintf(line, "%65.64s \"", text);
    put(line);
    /* Builds "%64.16Lxh", sixteen hexadecimal digits for 64 bits. The octal format below gets 64 /
       3 = 21 digits; as a precision is only a minimum, a value that needs a 22nd still prints in
       full. */
    sprintf(format, "%%64.%iLxh", 64 / 4);
    sprintf(line, format, (unsigned long long)i);
    put(line);
    sprintf(format, "%%64.%iLoo", 64 / 3);
    sprintf(line, format, (unsigned long long)i);
    put(line);
    binary(text, 64, i);
    sprintf(line, "%64.64sb", text);
    put(line);
    chartext(text, (unsigned char)(i & 0xFF));
    sprintf(line, "%64.64s  c", text);
    put(line);
    widechar(text, (uint16_t)(i & 0xFFFF));
    sprintf(line, "%64.64s  c", text);
    put(line);
    timespan(text, i);
    sprintf(line, "%65.64s", text);
    put(line);
    degrees(text, r);
    sprintf(line, "%65.64s", text);
    put(line);
    /* Two apostrophes stand for the empty result text. */
    sprintf(line, "%65.64s", "''");
    put(line);
}

/* r and i are passed apart because the texts divide between them: scaled numbers, fractions and
   degrees use r, while bits, characters and times use i. */
static void texts_of(const char* what, long double r, int64_t i) {
    char t[256];
    printf("%s: r=%.21Lg i=%lld\n", what, r, (long long)i);
    engineering(t, r);
    printf("  S  %s\n", t);
    exponent(t, r);
    printf("  n  %s\n", t);
    computing(t, r);
    printf("  c  %s\n", t);
    printf("  F  %s\n", fraction_text(t, r) ? t : "(none)");
    inch_text(t, r);
    printf("  \"  %s\n", t);
    binary(t, 64, i);
    printf("  b  %s\n", t);
    chartext(t, (unsigned char)(i & 0xFF));
    printf("  C  %s\n", t);
    widechar(t, (uint16_t)(i & 0xFFFF));
    printf("  W  %s\n", t);
    timespan(t, i);
    printf("  t  [%s]\n", t);
    unixtime(t, i);
    printf("  U  %s\n", t);
    degrees(t, r);
    printf("  D  %s\n", t);
}

int main(int argc, char** argv) {
    /* The C locale fixes the decimal point and the English day and month names that the expected
       texts contain. */
    setlocale(LC_ALL, "C");
    const char* mode = argc > 1 ? argv[1] : "texts";
    if (!strcmp(mode, "4k7")) {
        /* 4k7 and 10k are the reals 4700 and 10000 (Forced float); // is
         * 1 / (1/b + 1/a) in extended. */
        volatile long double a = 4700, b = 10000;
        /* The result is about 3197.279. The cast cuts it, so the integer, bit and time lines are
           made from 3197. */
        long double r = 1 / (1 / b + 1 / a);
        catalogue(r, (int64_t)r);
        return 0;
    }
    if (!strcmp(mode, "x31")) {
        catalogue(31, 31);   /* x = 0x1F: the integer 31 */
        catalogue(248, 248); /* x << 3 */
        return 0;
    }
    /* Any mode other than the two above ends up here. The values include a result with a fraction,
       a pattern of all ones and the character code 255 with its special text. */
    texts_of("90061.5", 90061.5L, 90061);
    texts_of("-1", -1, -1);
    texts_of("255", 255, 255);
    char t[256];
    /* Cases around the limits: 0.0005 and the rest of 3.0004 lie below the tolerance and give no
       fraction, -0.001 lies exactly on it and is still searched, and 0.9999 comes out as 1/1. */
    static const long double fractions[] = {
        2.5, -2.5, -0.75, 0.75, 3, 0, 0.0005, 3.0004, 3.141592653589793, -0.001, 1e300, 0.9999};
    for (size_t k = 0; k < sizeof fractions / sizeof *fractions; k++)
        printf("fraction %.17Lg: %s\n", fractions[k],
               fraction_text(t, fractions[k]) ? t : "(none)");
    static const double inches[] = {0.0254,  0.0381, -0.0381, 0, 0.00001, -0.00001, 0.0127,
                                    -0.0127, 0.0508, -0.0508, 1, -2.54,   0.0003};
    for (size_t k = 0; k < sizeof inches / sizeof *inches; k++) {
        inch_text(t, inches[k]);
        printf("inch %.17g: %s   (x = %.17g)\n", inches[k], t,
               (double)(fabsl((long double)inches[k]) * 39.370078740157481916L));
    }
    /* Includes values on both sides of the 32-bit range. 2147483648 no longer fits a signed 32-bit
       time but still counts onward here. */
    static const int64_t stamps[] = {0,          86400,     -1,          0x100000000LL + 86400,
                                     1700000000, 951782400, 2147483648LL};
    for (size_t k = 0; k < sizeof stamps / sizeof *stamps; k++) {
        unixtime(t, stamps[k]);
        printf("unix %lld: %s\n", (long long)stamps[k], t);
    }
    return 0;
}
