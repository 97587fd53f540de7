#pragma once

#include <cstdint>

constexpr int ARTICLE_COUNT = 201;
constexpr int ARTICLE_RESOURCE_BASE = 1000;
constexpr int INDEX_ARTICLE_NUMBER = 31767; // resource 32767
constexpr int CONTAINER_HEAD_SIZE = 6;      // bodyLength and the article number twice

// Finds article `number` (1..ARTICLE_COUNT, or INDEX_ARTICLE_NUMBER) among the resources of
// appState.instance and decompresses it. Returns a malloc'd, zero-terminated buffer the caller
// frees, or null; a failure code 1..5 goes to errorOut when given (none for a number below 1).
// `textLength`, when given, gets the number of bytes before the terminating 0.
uint8_t* LoadArticle(int number, int* errorOut, uint32_t* textLength = nullptr);

// Reads packedLength and textLength from the body (the resource from its byte 6 on) and
// decompresses the stream behind them.
uint8_t* UnpackContainer(const uint8_t* body, uint16_t bodyLength, int* errorOut, uint32_t* textLength = nullptr);
