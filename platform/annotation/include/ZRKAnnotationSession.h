// The state of the annotation services in this process, which hosts and tests set: the
// annotation modes, refinement development, which components are available, and what the
// clipping-plane services were called with.
#pragma once

#include "ZRKAnnotationExport.h"

#include <string>
#include <vector>

class ZRKIGWMCapture;
class ZRKIGWMSet;
class ZRKMathTransformation;
class ZRKPathElement;

// One call made on a clipping-plane services object.
struct ZRKClippingPlaneCall {
  std::string operation;              // "SetClippingPlaneState", "ActivateClippingPlane", ...
  std::vector<long long> values{};    // the integer arguments, in order
  ZRKIGWMSet* set = nullptr;          // the set argument, where there is one
  ZRKIGWMCapture* capture = nullptr;  // the capture argument, where there is one
  bool hadTransformation = false;     // ActivateClippingPlane: a transformation was given
  bool hadPath = false;               // ApplyClippingPlaneToPath: a path was given
  ZRKPathElement* path = nullptr;     // ApplyClippingPlaneToPath: the path given, as an identity
};

class ZRK_ANNOTATION_API ZRKAnnotationSession {
 public:
  // Puts everything back as a new process has it: all modes off, every component and the state
  // manager available, header mode 0, the clipping plane off, no calls or queries recorded. Only
  // the count of navigation add-in commands alive is kept, as those commands still exist.
  static void Reset();

  // The navigation add-in mode the mode components answer.
  static void SetNavAddinMode(bool on);
  // The review mode the mode components answer.
  static void SetReviewMode(bool on);
  // What ZRKDfuFacetServices::IsRefinementDevActive answers.
  static void SetRefinementDevActive(bool on);
  // The mode as set last.
  static bool IsNavAddinMode();
  // The mode as set last.
  static bool IsReviewMode();
  // How often ZRKDfuFacetServices::IsRefinementDevActive was asked.
  static int RefinementDevQueries();
  // The last queries the annotation mode components answered (at least 256), in order:
  // "IsNavAddinMode", "IsReviewMode".
  static const std::vector<std::string>& ModeQueries();
  // How many queries the mode components answered since Reset, however many the record of
  // ModeQueries has dropped.
  static long long ModeQueryCount();

  // Components 35 and 62 by number.
  static void SetComponentAvailable(int component, bool available);
  // While on, the component is made and handed out as usual but the call answers E_FAIL, as a
  // platform may that fills the output before it fails: for the callers that must look at the
  // result code and not only at the pointer.
  static void SetComponentFailsFilled(int component, bool on);
  // The set-visualisation state manager: GetSetCacheMngt answers null while unavailable.
  static void SetStateManagerAvailable(bool available);
  // What the state manager's GetHeaderMode answers.
  static void SetHeaderMode(unsigned int mode);

  // The state shared by every clipping-plane services object. The set and capture are the
  // pointers the clipping plane was activated with, kept as identities: no reference is held.
  static bool IsClippingPlaneOn();
  // Null while no set was given.
  static ZRKIGWMSet* ActiveSet();
  // Null while no capture was given.
  static ZRKIGWMCapture* ActiveCapture();
  // Whether a transformation was given at activation.
  static bool HasActiveTransformation();
  // The services' own copy of the transformation given at activation; null when none was given.
  static const ZRKMathTransformation* ActiveTransformation();
  // The state given last to SetCaptureClippingState.
  static unsigned char CaptureClippingState();
  // How many UpdateClippingPlaneDisplay calls were made.
  static int DisplayUpdates();
  // Makes the next SetClippingPlaneState calls fail (E_FAIL) while on.
  static void SetClippingPlaneStateFails(bool fails);
  // Makes the next ApplyClippingPlaneToPath calls fail (E_FAIL) while on.
  static void SetApplyClippingPlaneToPathFails(bool fails);

  // The last calls (at least 256), oldest first: the new calls of an action are the last
  // (ClippingPlaneCallCount after - before) of the record.
  static const std::vector<ZRKClippingPlaneCall>& ClippingPlaneCalls();
  // How many calls were made since the record was last cleared, however many it has dropped.
  static long long ClippingPlaneCallCount();
  // Empties the record and its count.
  static void ClearClippingPlaneCalls();

  // How many navigation add-in commands are alive.
  static int LiveNavAddinCommands();
  // How many PutHeadersAvailable calls the navigation add-in commands answered.
  static int PutHeadersAvailableCalls();
  // How many PutHeadersUnavailable calls the navigation add-in commands answered.
  static int PutHeadersUnavailableCalls();
};
