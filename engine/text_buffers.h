// The 256-byte text buffers of values. Every holder (stack slot, variable) owns
// its own buffer; a released buffer goes onto the calculator's free list, threaded
// through the buffers themselves, and is handed out again, so that texts cost no
// allocation once the first evaluations have filled the list.
#pragma once

#include <cstring>

#include "engine/calculator.h"

inline char* take_text_buffer(char*& spares) {
    if (!spares) return new char[calculator::text_size];
    char* buffer = spares;
    std::memcpy(&spares, buffer, sizeof spares);
    return buffer;
}

inline void give_text_buffer(char*& spares, char* buffer) {
    std::memcpy(buffer, &spares, sizeof spares);
    spares = buffer;
}

inline void free_text_buffers(char*& spares) {
    while (spares) delete[] take_text_buffer(spares);
}

inline void release_text(char*& spares, char*& holder) {
    if (!holder) return;
    give_text_buffer(spares, holder);
    holder = nullptr;
}

// Makes `holder` hold its own copy of `text`, at most 255 characters; null: none.
inline void set_text(char*& spares, char*& holder, const char* text) {
    if (!text) {
        release_text(spares, holder);
        return;
    }
    if (holder == text) return;
    if (!holder) holder = take_text_buffer(spares);
    size_t length = strnlen(text, calculator::text_size - 1);
    std::memmove(holder, text, length);
    holder[length] = '\0';
}

// Copies every field of `from` into `to`, the text as a copy of its own.
inline void copy_value(char*& spares, value& to, const value& from) {
    to.type = from.type;
    to.variable = from.variable;
    to.end = from.end;
    to.integer = from.integer;
    // Copied as bytes: the x87 unit would copy the same bits, but the load that
    // reads a value it stored must wait until the store has left the processor.
    std::memcpy(&to.real, &from.real, sizeof to.real);
    set_text(spares, to.text, from.text);
}
