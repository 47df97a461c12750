#pragma once

class String;

// Opens the address in the user's default web browser through the desktop (never a shell). An
// empty or malformed address, or one of a scheme other than http, https or mailto, opens nothing
// and raises nothing: the caller passes the address unchecked.
void ShowURL(String* address);
