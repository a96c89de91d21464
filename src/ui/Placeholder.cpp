// An empty function with external linkage that does nothing.
void velquorUiPlaceholder() {}
