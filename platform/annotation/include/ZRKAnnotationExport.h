// Export macro of libZRKAnnotation (built with hidden visibility).
#pragma once

#define ZRK_ANNOTATION_API __attribute__((visibility("default")))
