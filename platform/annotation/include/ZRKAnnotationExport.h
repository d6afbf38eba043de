// Export macro of libZRKAnnotation (built with hidden visibility).
#pragma once

// Marks what libZRKAnnotation exports.
#define ZRK_ANNOTATION_API __attribute__((visibility("default")))
